#pragma once
// Hands a range of a file's bytes to the sink, read as it plays so that memory stays flat.

#include <QIODevice>

#include <cstdint>
#include <string>

#include "store/UniqueFd.h"

namespace parlotine {

class SampleReader : public QIODevice {
 public:
  explicit SampleReader(QObject* parent) : QIODevice(parent) {}

  // Opens the file for reading length bytes from offset; false, with Failure set, when it cannot.
  bool Start(const std::string& path, std::uint64_t offset, std::uint64_t length);

  bool isSequential() const override { return false; }
  qint64 size() const override { return static_cast<qint64>(length_); }
  bool atEnd() const override { return cursor_ >= length_; }
  bool seek(qint64 pos) override;
  // The errno of a failed read; 0 while all is well.
  int Failure() const { return failure_; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  UniqueFd fd_;
  std::uint64_t offset_ = 0;
  std::uint64_t length_ = 0;
  std::uint64_t cursor_ = 0;
  int failure_ = 0;
};

}  // namespace parlotine
