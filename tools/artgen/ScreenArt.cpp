#include "ScreenArt.h"

void ScreenArt::AddJobs(std::vector<SpriteJob>&) {}
