// The screens' records against each other: every click route can be reached and none shadows
// another, every request of the mode machine opens a screen that exists, and what the mouse
// shows or selects on a screen is something its hit rule can find.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game_fixture.h"
#include "screens/hit_test.h"
#include "screens/screen.h"
#include "shell/program.h"
#include "state/form1.h"
#include "state/modes.h"

namespace {

using velmora::AllScreens;
using velmora::ButtonRun;
using velmora::ButtonTest;
using velmora::CityTest;
using velmora::ClickRoute;
using velmora::ModeRequest;
using velmora::Screen;

// Whether a click on this screen can leave SelCom = n: a button its test selects, or none at
// all where the click finds a city marker instead.
bool CanSelect(const Screen& screen, int n) {
  if (n == 0) return screen.hit.city == CityTest::Marker;
  for (const ButtonRun& run : velmora::ClickableButtonsOf(screen.mode))
    if (run.first <= n && n <= run.last) return true;
  return false;
}

std::string Describe(const Screen& screen, const ClickRoute& route) {
  return std::string(screen.name) + " " + std::to_string(route.first) + ".." +
         std::to_string(route.last);
}

TEST(Screens, EveryModeHasOneScreenFoundByItsMode) {
  std::set<int> modes;
  for (const Screen* screen : AllScreens()) {
    EXPECT_TRUE(modes.insert(screen->mode).second) << screen->name << " shares its mode";
    EXPECT_EQ(velmora::ScreenOf(screen->mode), screen) << screen->name;
    EXPECT_NE(std::string(screen->name), "");
  }
  EXPECT_EQ(velmora::ScreenOf(4242), nullptr);
}

TEST(Screens, EveryClickRouteCanBeReached) {
  // A route's window is its S rounded down to the thousand; the rest is the button clicked.
  for (const Screen* owner : AllScreens()) {
    for (const ClickRoute& route : owner->routes) {
      for (int S = route.first; S <= route.last; ++S) {
        const int button = S % 1000;
        // A click on no button reaches the route of its window alone.
        bool reachable = button == 0;
        if (!reachable && route.thisModeOnly) reachable = CanSelect(*owner, button);
        for (const Screen* any : AllScreens())
          if (!reachable && !route.thisModeOnly) reachable = CanSelect(*any, button);
        EXPECT_TRUE(reachable) << Describe(*owner, route) << ": no screen's hit rule selects "
                               << button;
      }
    }
  }
}

TEST(Screens, NoClickRouteShadowsAnother) {
  struct Placed {
    const Screen* screen;
    const ClickRoute* route;
  };
  std::vector<Placed> routes;
  for (const Screen* screen : AllScreens())
    for (const ClickRoute& route : screen->routes) routes.push_back({screen, &route});
  for (std::size_t i = 0; i < routes.size(); ++i) {
    for (std::size_t j = i + 1; j < routes.size(); ++j) {
      const Placed& a = routes[i];
      const Placed& b = routes[j];
      const bool overlap = a.route->first <= b.route->last && b.route->first <= a.route->last;
      const bool sameModes = !a.route->thisModeOnly || !b.route->thisModeOnly ||
                             a.screen->mode == b.screen->mode;
      EXPECT_FALSE(overlap && sameModes)
          << Describe(*a.screen, *a.route) << " and " << Describe(*b.screen, *b.route);
    }
  }
}

TEST(Screens, EveryRequestOpensAScreenAndIsNoScreenItself) {
  std::set<int> requests;
  for (const Screen* screen : AllScreens()) {
    for (const ModeRequest& r : screen->requests) {
      EXPECT_TRUE(requests.insert(r.request).second) << "request " << r.request << " twice";
      EXPECT_NE(velmora::ScreenOf(r.gameMode), nullptr)
          << "request " << r.request << " opens mode " << r.gameMode << ", which has no screen";
      // A request stays in GameMode until the processing timer's next tick: were it a screen's
      // mode too, a click meanwhile would be taken by that screen. The title is the exception:
      // the mode machine builds it afresh under its own number.
      if (r.request != velmora::kRequestTitle) {
        EXPECT_EQ(velmora::ScreenOf(r.request), nullptr) << "request " << r.request;
      }
    }
  }
}

TEST(Screens, WhatTheMouseShowsItCanAlsoClick) {
  // A screen that lights what lies under the mouse must let a click find it too.
  for (const Screen* screen : AllScreens()) {
    if (!screen->hover) continue;
    EXPECT_NE(screen->hit.button, ButtonTest::None) << screen->name;
    EXPECT_FALSE(velmora::ClickableButtonsOf(screen->mode).empty()) << screen->name;
  }
}

struct ModeMachine : GameFixture {};

TEST_F(ModeMachine, EachRequestOpensItsScreenAndAnUnknownOneChangesNothing) {
  for (const Screen* screen : AllScreens()) {
    for (const ModeRequest& r : screen->requests) {
      velmora::F.GameMode = std::int16_t(r.request);
      velmora::F.WindowState = 4321;
      // The title is built afresh by its request, logo and all; its record is checked above.
      if (r.request == velmora::kRequestTitle) continue;
      velmora::ShoriKaishi();
      EXPECT_EQ(velmora::F.GameMode, r.gameMode) << "request " << r.request;
      EXPECT_EQ(velmora::F.WindowState,
                r.windowState == velmora::kUnchanged ? 4321 : r.windowState)
          << "request " << r.request;
    }
  }
  velmora::F.GameMode = 4242;
  velmora::F.WindowState = 4321;
  velmora::ShoriKaishi();
  EXPECT_EQ(velmora::F.GameMode, 4242);
  EXPECT_EQ(velmora::F.WindowState, 4321);
}

}  // namespace
