#pragma once
// The memo list's model: the core's rows of the slot table (app/MemoList.h) as a table of four
// columns, kept up to date with the program's events, each change told as the rows it touches.

#include <QAbstractTableModel>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/MemoList.h"
#include "app/Program.h"
#include "app/ProgramEvents.h"

namespace parlotine {

class MemoListModel : public QAbstractTableModel, public ProgramObserver {
  Q_OBJECT

 public:
  enum Column { kNumberColumn, kDescriptionColumn, kDateColumn, kLengthColumn, kColumnCount };
  // The slot a row stands for (MemoRow::slot), as an int.
  static constexpr int kSlotRole = Qt::UserRole + 1;

  // Follows the program's events from now on; the program must outlive it.
  explicit MemoListModel(Program& program, QObject* parent = nullptr);
  ~MemoListModel() override;
  MemoListModel(const MemoListModel&) = delete;
  MemoListModel& operator=(const MemoListModel&) = delete;

  // Narrows the rows to the memos whose description holds the text (the search's rule).
  void SetFilter(const QString& text);
  // The row of the slot the main window shows: its own, or the free-slot line for an empty slot
  // past the memos; invalid when the filter hides it.
  QModelIndex IndexOfShownSlot() const;
  // The slot choosing the row shows; 0 for none.
  int SlotAt(const QModelIndex& index) const;
  const std::vector<MemoRow>& Rows() const { return rows_; }
  // Builds the rows again from the program state, telling only what changed.
  void Refresh();
  // Inside Refresh: a view's current row moving now is the rows moving, not the user's choice.
  bool Refreshing() const { return refreshing_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  Qt::DropActions supportedDragActions() const override;

  // ProgramObserver
  void Happened(const ProgramEvent& event) override;

 signals:
  // A recording has started or ended: its row's running length needs a tick while it runs.
  void RecordingRunning(bool running);

 private:
  std::vector<MemoRow> Build();

  Program& program_;
  MemoLengths lengths_;
  std::string filter_;
  std::vector<MemoRow> rows_;
  bool refreshing_ = false;
};

}  // namespace parlotine
