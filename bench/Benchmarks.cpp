// Speed of the model, the painter on the real Qt canvas, and a whole press on the game window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "game/Game.h"
#include "game/Geometry.h"
#include "game/Moves.h"
#include "paint/Painter.h"
#include "qt/Forms.h"
#include "qt/Fonts.h"
#include "qt/QtCanvas.h"
#include "qt/SpinEdit.h"
#include "qt/Unit1.h"
#include "qt/Unit3.h"

using namespace zorvik;

namespace {

// A board with no mine at all: the largest flood there is.
Game EmptyBoard(int32_t side) {
  Game game;
  game.RowCount = game.ColCount = side;
  for (int32_t row = 0; row <= side + 1; ++row)
    for (int32_t col = 0; col <= side + 1; ++col)
      game.Field[row][col] = row == 0 || col == 0 || row > side || col > side ? RingCode : 0;
  game.GameState = StatePlaying;
  return game;
}

void BM_NewGame(benchmark::State& state) {
  Game game;
  ClockRandom random;
  SetUpBoard(game, static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(0)),
             static_cast<int32_t>(state.range(1)), random);
  for (auto _ : state) {
    NewGame(game, random);
    benchmark::DoNotOptimize(game.Field);
  }
}
BENCHMARK(BM_NewGame)->Args({6, 20})->Args({16, 20});

// The largest flood there is, a left press on the top-left cell of an empty 16 by 16 board, run
// afresh.
class LargestFlood {
 public:
  Move Run() {
    game_ = empty_;
    return PressBoard(game_, MouseButton::Left, 20, 20);
  }
  const Game& game() const { return game_; }

 private:
  const Game empty_ = EmptyBoard(16);
  Game game_;
};

void BM_OpenCellFlood(benchmark::State& state) {
  LargestFlood flood;
  for (auto _ : state) {
    const Move move = flood.Run();
    benchmark::DoNotOptimize(move.cells.data());
  }
}
BENCHMARK(BM_OpenCellFlood);

void BM_FloodWithPainting(benchmark::State& state) {
  LargestFlood flood;
  QImage image(BoardPixels(16), BoardPixels(16), QImage::Format_RGB32);
  QtCanvas canvas(image, WindowFont());
  for (auto _ : state) {
    PaintMove(canvas, flood.game(), flood.Run());
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_FloodWithPainting);

// Every cell with a flag and a mine, revealed: the most drawing a repaint can do.
void BM_DrawBoardWorstCase(benchmark::State& state) {
  Game game = EmptyBoard(16);
  for (int32_t row = 1; row <= 16; ++row)
    for (int32_t col = 1; col <= 16; ++col) game.Field[row][col] = 209;
  QImage image(BoardPixels(16), BoardPixels(16), QImage::Format_RGB32);
  QtCanvas canvas(image, WindowFont());
  for (auto _ : state) {
    DrawBoard(canvas, game, ModeReveal);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_DrawBoardWorstCase)->Unit(benchmark::kMicrosecond);

void BM_DrawCell(benchmark::State& state) {
  QImage image(BoardPixels(1), BoardPixels(1), QImage::Format_RGB32);
  QtCanvas canvas(image, WindowFont());
  const auto code = static_cast<int32_t>(state.range(0));
  const auto mode = static_cast<int32_t>(state.range(1));
  for (auto _ : state) {
    DrawCell(canvas, 1, 1, code, mode);
    benchmark::DoNotOptimize(image.constBits());
  }
}
// Covered, hidden mine shown, opened empty, a digit, the opened mine, a flag, a flag on a mine.
BENCHMARK(BM_DrawCell)
    ->Args({5, ModeCovered})
    ->Args({9, ModeReveal})
    ->Args({100, ModePlay})
    ->Args({105, ModePlay})
    ->Args({109, ModeReveal})
    ->Args({200, ModePlay})
    ->Args({209, ModeReveal});

// From the mouse event to the surface changed, for the largest flood, on the real game window.
// The game window shown on a 16 by 16 board, its cursor on the top-left cell.
void ShowLargestBoard() {
  Form3->SpinEdit1->setText("16");
  Form3->SpinEdit2->setText("16");
  Form3->BitBtn1Click();
  QApplication::processEvents();
}

void BM_PressLargestFlood(benchmark::State& state) {
  ShowLargestBoard();
  const Game empty = EmptyBoard(16);
  const QPointF at(20, 20);
  for (auto _ : state) {
    state.PauseTiming();
    Form1->game() = empty;
    state.ResumeTiming();
    QMouseEvent press(QEvent::MouseButtonPress, at, Form1->board()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form1->board(), &press);
    benchmark::DoNotOptimize(Form1->board()->surface().constBits());
  }
}
BENCHMARK(BM_PressLargestFlood)->Unit(benchmark::kMicrosecond);

void SendKey(int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(Form1->board(), &press);
}

// The same flood from Space at the cursor, on the top-left cell.
void BM_KeyLargestFlood(benchmark::State& state) {
  ShowLargestBoard();
  const Game empty = EmptyBoard(16);
  for (auto _ : state) {
    state.PauseTiming();
    Form1->game() = empty;
    state.ResumeTiming();
    SendKey(Qt::Key_Space);
    benchmark::DoNotOptimize(Form1->board()->surface().constBits());
  }
}
BENCHMARK(BM_KeyLargestFlood)->Unit(benchmark::kMicrosecond);

// The cursor one cell on and back: two cues moved, no cell repainted.
void BM_CursorMove(benchmark::State& state) {
  ShowLargestBoard();
  for (auto _ : state) {
    SendKey(Qt::Key_Right);
    SendKey(Qt::Key_Left);
    benchmark::DoNotOptimize(Form1->board()->surface().constBits());
  }
}
BENCHMARK(BM_CursorMove)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  CreateForms();
  Form3->show();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  DestroyForms();
  return 0;
}
