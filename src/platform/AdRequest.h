#pragma once

// One ad request. The game asks for ads without targeting or extras, so it carries nothing; it exists
// so that an SDK that cannot build a request can say so.
struct AdRequest {};
