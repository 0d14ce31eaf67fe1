#pragma once

#include <functional>
#include <string>

class SdlApp;

// The game's place in a web page: the browser drives the frames, opens pages in new tabs and hands
// over the second asset package when it has arrived.
namespace WebPage {
// MORE GAMES / FACEBOOK and the house ads' links open in a new tab.
void Install();
// Hands the frames of `app` to the browser (one per animation frame) from `firstScene` on. Does not
// return: main's stack is given up, so everything `app` uses must outlive it. `screenCovered` says
// whether the game needs its whole picture (a full-screen ad, a table): the page keeps its own buttons
// off it while it does.
[[noreturn]] void Run(SdlApp& app, const std::string& firstScene, std::function<bool()> screenCovered);
}  // namespace WebPage
