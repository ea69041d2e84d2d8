/*
 * Keeps a cached list of rows built from the program state and serves it to Qt views as a table.
 * Program events and filter changes lead to Refresh, which builds a new list, compares it with the
 * cached one and signals just the differences. Cell text, flags and slots are read from the cache,
 * so what a view sees changes only together with those signals. Edits and drags go the other way:
 * they turn an index into a slot number and hand that to the program.
 */
#include "ui/MemoListModel.h"

#include <QMimeData>
#include <memory>
#include <set>

#include "app/ErrorBox.h"
#include "app/Navigation.h"
#include "platform/Text.h"
#include "ui/HandOverData.h"

namespace parlotine {

namespace {

using Kind = MemoRow::Kind;

// Rows are the same row, changed or not, when they stand for the same slot; the free-slot line
// is always itself, whichever slot follows the memos.
int Key(const MemoRow& row) {
  // The fixed -1 keeps the line apart from a memo with the same slot number. When slot 6 gets a
  // memo and the line moves on to 7, the memo counts as inserted before the line, not as the line
  // altered.
  return row.kind == Kind::kFreeSlots ? -1 : row.slot;
}

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

MemoListModel::MemoListModel(Program& program, QObject* parent)
    : QAbstractTableModel(parent), program_(program) {
  // Filled without insert signals, as no view can be attached during construction.
  rows_ = Build();
  program_.events.Watch(*this);
}

MemoListModel::~MemoListModel() {
  program_.events.Unwatch(*this);
}

std::vector<MemoRow> MemoListModel::Build() {
  const ProgramState& state = program_.state;
  // The position counts as a recorded length only while recording; otherwise zero is passed.
  const std::chrono::milliseconds recorded =
      state.transport.IsRecording() ? program_.device.Position() : std::chrono::milliseconds(0);
  return MemoRows(
      state, [this](int slot) { return lengths_.Of(program_.state.MemoFileName(slot)); }, recorded,
      filter_);
}

// Trims the common front and back, then replaces the middle. With old slots 1, 2, 3 and the free
// line, and new slots 1, 3 and the free line, front is 1 and back is 2: row 1 is removed and
// nothing is inserted.
void MemoListModel::Refresh() {
  std::vector<MemoRow> next = Build();
  // Set before the first signal, because removing or inserting rows can move a view's current row
  // at once.
  refreshing_ = true;
  // The rows alike at either end stay; those between are removed and the new ones inserted.
  std::size_t front = 0;
  while (front < rows_.size() && front < next.size() && Key(rows_[front]) == Key(next[front]))
    ++front;
  std::size_t back = 0;
  // Subtracting front stops a row from being counted at both ends; for identical lists back stays
  // 0.
  while (back < rows_.size() - front && back < next.size() - front &&
         Key(rows_[rows_.size() - 1 - back]) == Key(next[next.size() - 1 - back]))
    ++back;
  const auto first = static_cast<int>(front);
  if (rows_.size() - back > front) {
    // Qt wants the last row inclusive, hence the -1, and the announcement before the rows change.
    beginRemoveRows({}, first, static_cast<int>(rows_.size() - back) - 1);
    rows_.erase(rows_.begin() + first, rows_.end() - static_cast<std::ptrdiff_t>(back));
    endRemoveRows();
  }
  if (next.size() - back > front) {
    beginInsertRows({}, first, static_cast<int>(next.size() - back) - 1);
    rows_.insert(rows_.begin() + first, next.begin() + first,
                 next.end() - static_cast<std::ptrdiff_t>(back));
    endInsertRows();
  }
  // Both lists now have the same length and the same keys in each place, so they compare by index.
  // Inserted rows are already equal; only kept ones can differ, as a running length does.
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i] == next[i]) continue;
    rows_[i] = next[i];
    const int row = static_cast<int>(i);
    emit dataChanged(index(row, 0), index(row, kColumnCount - 1));
  }
  refreshing_ = false;
}

void MemoListModel::SetFilter(const QString& text) {
  const std::string wanted = StoreText(text);
  if (wanted == filter_) return;
  filter_ = wanted;
  Refresh();
}

void MemoListModel::Happened(const ProgramEvent& event) {
  using EventKind = ProgramEvent::Kind;
  switch (event.kind) {
    case EventKind::kPlayStarted:
    case EventKind::kPlayPaused:
    case EventKind::kPlayResumed:
    case EventKind::kPlayEnded:
    case EventKind::kSearchDone:
      return;  // nothing the rows show
    default:
      break;
  }
  Refresh();
  // Sent after Refresh, so a listener finds the rows already up to date.
  if (event.kind == EventKind::kRecordingStarted) emit RecordingRunning(true);
  if (event.kind == EventKind::kRecordingEnded) emit RecordingRunning(false);
}

QModelIndex MemoListModel::IndexOfShownSlot() const {
  const int shown = program_.state.current_slot;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const MemoRow& row = rows_[i];
    // With the free-slot line at slot 6, a shown slot of 9 falls on that line. A line whose slot
    // is 0 stands for none and never matches.
    const bool past_memos = row.kind == Kind::kFreeSlots && row.slot != 0 && shown >= row.slot;
    if ((row.kind != Kind::kFreeSlots && row.slot == shown) || past_memos)
      return index(static_cast<int>(i), 0);
  }
  return {};
}

int MemoListModel::SlotAt(const QModelIndex& index) const {
  if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return 0;
  return rows_[static_cast<std::size_t>(index.row())].slot;
}

int MemoListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int MemoListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant MemoListModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  const MemoRow& row = rows_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      switch (index.column()) {
        case kNumberColumn:
          return FromUtf8(row.number);
        case kDescriptionColumn:
          return FromUtf8(row.description);
        case kDateColumn:
          return FromUtf8(row.date);
        case kLengthColumn:
          return FromUtf8(row.length);
        default:
          return {};
      }
    case Qt::AccessibleTextRole:
      // The first cell carries the row's one sentence; the view keeps the focus on it.
      if (index.column() == kNumberColumn) return FromUtf8(row.spoken);
      return data(index, Qt::DisplayRole);
    case Qt::ToolTipRole:
      return FromUtf8(row.spoken);
    case Qt::TextAlignmentRole:
      if (index.column() == kNumberColumn || index.column() == kLengthColumn)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      return {};
    case kSlotRole:
      return row.slot;
    default:
      return {};
  }
}

QVariant MemoListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case kNumberColumn:
      return tr("No.");
    case kDescriptionColumn:
      return tr("Description");
    case kDateColumn:
      return tr("Recorded");
    case kLengthColumn:
      return tr("Length");
    default:
      return {};
  }
}

Qt::ItemFlags MemoListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
  const MemoRow& row = rows_[static_cast<std::size_t>(index.row())];
  if (row.kind == Kind::kMemo) flags |= Qt::ItemIsDragEnabled;
  // A description is changed where it is shown, as the edit dialog changes it.
  if ((row.kind == Kind::kMemo || row.kind == Kind::kEmptySlot) &&
      index.column() == kDescriptionColumn)
    flags |= Qt::ItemIsEditable;
  return flags;
}

bool MemoListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // An invalid index has no flags, so it is refused here too.
  if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  const QString text = value.toString();
  // Read before the change: an event raised during it could rebuild the rows and leave the index
  // on another one.
  const int slot = SlotAt(index);
  // As the edit dialog: an empty text is no description, and one left as it was shown (read as
  // Windows-1252, say) is not stored again as UTF-8.
  if (text.isEmpty() || text == data(index, Qt::EditRole).toString()) return false;
  return Guarded(program_.boxes, [&] {
    ChangeDescription(program_, slot, StoreText(text));
    DescriptionEdited(program_);
  });
}

QStringList MemoListModel::mimeTypes() const {
  return {QStringLiteral("text/uri-list")};
}

QMimeData* MemoListModel::mimeData(const QModelIndexList& indexes) const {
  // Each memo once, in slot order, as the copies the description panel's drag hands over.
  std::set<int> dragged;
  // A selected row arrives as one index per column, so two whole rows give eight indexes but two
  // slots.
  for (const QModelIndex& index : indexes) {
    if (flags(index) & Qt::ItemIsDragEnabled) dragged.insert(SlotAt(index));
  }
  // Given null, the view starts no drag.
  if (dragged.empty()) return nullptr;
  std::unique_ptr<QMimeData> data;
  Guarded(program_.boxes, [&] {
    data = HandOverData(program_.state, program_.boxes,
                        std::vector<int>(dragged.begin(), dragged.end()));
  });
  // The view that asked owns what it is given.
  return data.release();
}

// Copy alone, since after a move the view would remove the dragged rows from the model.
Qt::DropActions MemoListModel::supportedDragActions() const {
  return Qt::CopyAction;
}

}  // namespace parlotine
