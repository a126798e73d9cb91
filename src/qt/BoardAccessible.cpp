#include "qt/BoardAccessible.h"

#include <QPointer>

#include "forms/BoardNames.h"
#include "qt/BoardView.h"
#include "qt/ReaderBus.h"

namespace zorvik {

namespace {

class CellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  CellAccessible(BoardView* board, CellPos cell) : board_(board), cell_(cell) {}

  bool isValid() const override {
    return board_ && IsPlayingCell(board_->behaviour().game(), cell_);
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(board_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text type) const override {
    if (!isValid()) return {};
    if (type == QAccessible::Name)
      return QString::fromStdString(board_->behaviour().ReaderName(cell_));
    if (type == QAccessible::Description)
      return static_cast<BoardAccessible*>(parent())->descriptionOf(cell_);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!board_) return {};
    const QRect shown = board_->toView(CellRect(cell_.Row, cell_.Col));
    return shown.translated(board_->mapToGlobal(QPoint(0, 0)));
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.focused = board_ && board_->behaviour().ReaderFocus() == cell_;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return cell_.Col - 1; }
  int rowIndex() const override { return cell_.Row - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  QPointer<BoardView> board_;
  CellPos cell_;
};

QAccessibleInterface* MakeBoardAccessible(const QString&, QObject* object) {
  auto* board = dynamic_cast<BoardView*>(object);
  return board != nullptr ? new BoardAccessible(board) : nullptr;
}

}  // namespace

BoardAccessible::BoardAccessible(BoardView* board) : QAccessibleWidget(board, QAccessible::Table) {
  board->behaviour().ReaderAsked();
}

BoardAccessible::~BoardAccessible() {
  for (const auto& [index, id] : cells_) QAccessible::deleteAccessibleInterface(id);
}

void BoardAccessible::InstallFactory() {
  static const bool installed = (QAccessible::installFactory(MakeBoardAccessible), true);
  (void)installed;
}

BoardView* BoardAccessible::board() const { return static_cast<BoardView*>(widget()); }

void* BoardAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString BoardAccessible::text(QAccessible::Text type) const {
  if (type == QAccessible::Name) return QString::fromStdString(board()->behaviour().ReaderName());
  if (type == QAccessible::Description)
    return QString::fromStdString(board()->behaviour().ReaderDescription());
  return QAccessibleWidget::text(type);
}

const Game& BoardAccessible::game() const { return board()->behaviour().game(); }

int BoardAccessible::rowCount() const { return game().RowCount; }

int BoardAccessible::columnCount() const { return game().ColCount; }

int BoardAccessible::childCount() const { return CellCount(game()); }

QAccessibleInterface* BoardAccessible::cellOf(CellPos cell) const {
  if (!IsPlayingCell(game(), cell)) return nullptr;
  const int index = IndexOfCell(game(), cell);
  auto found = cells_.find(index);
  if (found != cells_.end()) {
    QAccessibleInterface* known = QAccessible::accessibleInterface(found->second);
    auto* tableCell = known != nullptr ? known->tableCellInterface() : nullptr;
    if (tableCell != nullptr && tableCell->rowIndex() == cell.Row - 1 &&
        tableCell->columnIndex() == cell.Col - 1)
      return known;
    QAccessible::deleteAccessibleInterface(found->second);  // of a board of another size
    cells_.erase(found);
  }
  auto* made = new CellAccessible(board(), cell);
  cells_[index] = QAccessible::registerAccessibleInterface(made);
  return made;
}

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
  return cellOf({row + 1, column + 1});
}

QAccessibleInterface* BoardAccessible::child(int index) const {
  const std::optional<CellPos> cell = CellOfIndex(game(), index);
  return cell ? cellOf(*cell) : nullptr;
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* cell =
      child != nullptr ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
  if (cell == nullptr) return -1;
  // A cell that a reader still holds from a board of another size may lie beyond this one.
  const CellPos at{cell->rowIndex() + 1, cell->columnIndex() + 1};
  if (!IsPlayingCell(game(), at)) return -1;
  return IndexOfCell(game(), at);
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
  // As a press there would land, through the board's drawing ratio; a point off the view, which
  // may lie beyond any pixel of the board, is on no cell.
  const QPointF shown = board()->mapFromGlobal(QPointF(x, y));
  if (!QRectF(board()->rect()).contains(shown)) return nullptr;
  const QPoint at = board()->toBoard(shown);
  const std::optional<CellPos> cell = board()->behaviour().ReaderCellAt(at.x(), at.y());
  return cell ? cellOf(*cell) : nullptr;
}

void BoardAccessible::relay(const ReaderEvent& event) {
  switch (event.What) {
    case ReaderEvent::Kind::NewTable: {
      QAccessibleTableModelChangeEvent reset(board(), QAccessibleTableModelChangeEvent::ModelReset);
      QAccessible::updateAccessibility(&reset);
      return;
    }
    case ReaderEvent::Kind::Renamed: {
      QAccessibleEvent renamed(cellOf(event.Cell), QAccessible::NameChanged);
      QAccessible::updateAccessibility(&renamed);
      return;
    }
    case ReaderEvent::Kind::Outcome:
      TellDescriptionChanged(this);
      return;
    case ReaderEvent::Kind::Focus: {
      QAccessibleEvent focus(cellOf(event.Cell), QAccessible::Focus);
      QAccessible::updateAccessibility(&focus);
      return;
    }
    case ReaderEvent::Kind::News:
      tellNews(cellOf(event.Cell));
      return;
  }
}

void BoardAccessible::tellNews(QAccessibleInterface* cell) {
  // The change carries the news, the cell's description as the bridge reads it for the readers,
  // who keep it as the cell's: it is told again, gone, as the cell has no news left to give.
  // (Orca also says nothing of a description equal to the last one it heard of the object; the
  // news told gone makes the next one, the same text or not, new to it.)
  TellDescriptionChanged(cell);
  TellDescriptionChanged(cell);
}

QString BoardAccessible::descriptionOf(CellPos cell) const {
  return QString::fromStdString(board()->behaviour().ReaderDescription(cell));
}

QAccessibleInterface* BoardAccessible::focusChild() const {
  const std::optional<CellPos> focus = board()->behaviour().ReaderFocus();
  return focus ? cellOf(*focus) : nullptr;
}

}  // namespace zorvik
