// The About window's behaviour below any toolkit, through a front end that records what it is
// asked: where it is placed, and how it is closed.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "forms/Unit2.h"

using namespace zorvik;

namespace {

// A window of 300 by 240 on a screen of 1024 by 768 whose lowest 40 pixels are a taskbar; the
// window goes where it is put, and a player may move it.
class RecordingFrontEnd final : public AboutBoxFrontEnd {
 public:
  Extent OuterSize() const override { return size; }
  Point OuterCorner() const override { return corner; }
  void PlaceOuterCorner(Point at) override {
    corner = at;
    placed.push_back(at);
  }
  Bounds Screen() const override { return {0, 0, 1024, 768}; }
  Bounds AvailableArea() const override { return {0, 0, 1024, 728}; }
  void EndModal(ModalResult result) override { results.push_back(result); }

  Extent size{300, 240};
  Point corner{0, 0};
  std::vector<Point> placed;
  std::vector<ModalResult> results;
};

class AboutBoxTest : public ::testing::Test {
 protected:
  RecordingFrontEnd frontEnd;
  AboutBox about{frontEnd};
};

}  // namespace

// Centred on the screen, not on its available area, and then where the player left it.
TEST_F(AboutBoxTest, CentredTheFirstTimeThenWhereItWasLeft) {
  about.FormShow();
  EXPECT_EQ(frontEnd.placed, (std::vector<Point>{{362, 264}}));
  frontEnd.corner = {40, 50};  // the player moves it
  about.FormHide();
  about.FormShow();
  EXPECT_EQ(frontEnd.placed.size(), 1u);  // where the window is
  EXPECT_EQ(frontEnd.corner, (Point{40, 50}));
}

// A window larger than the screen keeps its corner on the available area.
TEST_F(AboutBoxTest, ALargeWindowIsCentredOntoTheAvailableArea) {
  frontEnd.size = {1100, 800};
  about.FormShow();
  EXPECT_EQ(frontEnd.placed, (std::vector<Point>{{0, 0}}));
}

// A frame learnt only once the window shows centres it again by its real outer size, unless the
// player has moved it meanwhile; a frame learnt on a later showing moves nothing.
TEST_F(AboutBoxTest, AFrameLearntAfterShowingCentresTheFirstShowingAgain) {
  about.FormShow();
  frontEnd.size = {310, 262};
  about.Framed();
  EXPECT_EQ(frontEnd.placed, (std::vector<Point>{{362, 264}, {357, 253}}));
  AboutBox moved{frontEnd};
  frontEnd.placed.clear();
  moved.FormShow();
  frontEnd.corner = {10, 10};
  frontEnd.size = {320, 270};
  moved.Framed();
  EXPECT_EQ(frontEnd.placed.size(), 1u);
  moved.FormHide();
  moved.FormShow();
  moved.Framed();
  EXPECT_EQ(frontEnd.placed.size(), 1u);
}

// Destroyed from outside it closes as cancelled; made anew, it opens where the old one was.
TEST_F(AboutBoxTest, ADestroyedWindowClosesCancelledAndOpensAgainWhereItWas) {
  about.FormShow();
  frontEnd.corner = {70, 80};
  about.FormDestroyed();
  EXPECT_EQ(frontEnd.results, std::vector<ModalResult>{ModalResult::Cancel});
  frontEnd.corner = {0, 0};  // a new window, wherever the toolkit made it
  about.FormShow();
  EXPECT_EQ(frontEnd.corner, (Point{70, 80}));
  about.FormHide();
  frontEnd.corner = {90, 90};
  about.FormShow();
  EXPECT_EQ(frontEnd.corner, (Point{90, 90}));  // only the window made anew
}

TEST_F(AboutBoxTest, OkClosesWithOkTheFrameCancelledAndEscNothing) {
  about.OKButtonClick();
  about.FormClose();
  EXPECT_EQ(frontEnd.results, (std::vector<ModalResult>{ModalResult::Ok, ModalResult::Cancel}));
  EXPECT_TRUE(about.FormKeyDown(KeyCode::Escape));  // taken, and nothing happens
  EXPECT_FALSE(about.FormKeyDown(KeyCode::Enter));  // the window's default button's
  EXPECT_EQ(frontEnd.results.size(), 2u);
}
