#pragma once

// What a text does when it is larger than its node's rectangle: nothing (it spills over), shrinks as a
// whole until it fits, or breaks into lines at the rectangle's width and then shrinks if it is still too
// tall. A rectangle side of 0 sets no limit on that side.
enum class TextFit { None, Shrink, Wrap };
