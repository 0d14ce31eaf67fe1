/*
 * Runs the spin and the blinking of winning lines and cells from timers that Update advances. Init
 * must come first, with the three container pointers already set, since the other methods use the
 * nodes it binds. Spin covers the reels and places the final icons; SpinStep then changes the spin
 * pictures and uncovers the reels from left to right, reporting each one. The line methods and the
 * prize animation share betMask and the same line nodes, so the latest call decides what is
 * visible.
 */
#include "reels/SlotCtrl.h"

#include "reels/IconCtrl.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Text.h"
#include "theme/Palette.h"

namespace {
// Shifting a 32-bit value by 32 or more is undefined, so higher indexes read as not set.
bool Bit(uint32_t mask, std::size_t i) {
    return i < 32 && ((mask >> i) & 1u) != 0;
}
}  // namespace

// Sprites that share a texture each add it, so the list can hold duplicates.
void SlotCtrl::CollectTextures(std::vector<int32_t>& out) const {
    const auto add = [&](const std::vector<Sprite>& sprites) {
        for (const Sprite& sprite : sprites)
            if (!sprite.Empty()) out.push_back(sprite.texture);
    };
    add(config.icons);
    for (const std::vector<Sprite>& frames : config.icons2D)
        add(frames);
    add(config.spins);
    add(config.spinsSlow);
    add(config.backsBlink);
}

void SlotCtrl::Init(const SlotCtrlConfig& conf, int32_t lineCount) {
    config = conf;
    for (std::size_t r = 0; r < REELS; ++r) {
        row[r] = &GetNode().Child(static_cast<int32_t>(r));
        for (std::size_t w = 0; w < ROWS; ++w) {
            icons[r][w] = row[r]->Child(static_cast<int32_t>(w)).GetComponent<IconCtrl>();
            if (icons[r][w]) icons[r][w]->Init(config);
        }
        spins[r] = spinsObj->Child(static_cast<int32_t>(r)).GetComponent<Image>();
        // A turning reel must never show an empty picture, not even before its first animation step.
        if (spins[r] && !config.spins.empty())
            spins[r]->sprite = config.spins[(r * (config.spins.size() > 6 ? 3 : 2)) % config.spins.size()];
        spinsObj->Child(static_cast<int32_t>(r)).SetActive(false);
    }
    // A negative count is treated as no lines.
    const auto count = static_cast<std::size_t>(lineCount < 0 ? 0 : lineCount);
    betIcons.assign(count, nullptr);
    lines.assign(count, nullptr);
    lineNumbers.assign(count, nullptr);
    for (std::size_t i = 0; i < count; ++i) {
        betIcons[i] = &betIconsObj->Child(static_cast<int32_t>(i));
        lines[i] = &linesObj->Child(static_cast<int32_t>(i));
        // The entry stays null for a marker without a text, and AnimeLinePrize checks for that.
        if (betIcons[i]->ChildCount() > 0) lineNumbers[i] = betIcons[i]->Child(0).GetComponent<Text>();
        betIcons[i]->SetActive(false);
        lines[i]->SetActive(false);
    }
}

void SlotCtrl::SetIcons(const Grid& slot) {
    for (std::size_t r = 0; r < REELS; ++r)
        for (std::size_t w = 0; w < ROWS; ++w)
            if (icons[r][w]) icons[r][w]->SetIcon(slot[r][w], 0, 0);
}

void SlotCtrl::UpdateIconStateMask(uint32_t iconMask, int32_t frame) {
    for (std::size_t r = 0; r < REELS; ++r)
        for (std::size_t w = 0; w < ROWS; ++w)
            if (Bit(iconMask, r + 5 * w) && icons[r][w]) icons[r][w]->SetFrame(frame, 0);
}

void SlotCtrl::ClearIconsState() {
    // The 15 cells use bits 0 to 14, so this mask reaches all of them.
    UpdateIconStateMask(0xFFFF, 0);
}

void SlotCtrl::Spin(const Grid& slot, RolStopCallback onStop) {
    onRolStop = std::move(onStop);
    spinFrame = 0;
    spinTime = 0.0f;
    frameTime = 0.0f;
    fastStop = false;
    for (std::size_t r = 0; r < REELS; ++r) {
        if (spins[r]) spins[r]->GetNode().SetActive(true);
        row[r]->SetActive(false);
    }
    // Also puts the cells back to frame 0, so a win shown before does not reappear when the reels
    // are uncovered.
    SetIcons(slot);
}

// A time of zero starts no countdown: the drawings stay until another call changes them.
// SetLineCount differs, as zero there shows no drawings.
void SlotCtrl::SetLineMask(uint32_t bet, uint32_t lineMask, float lineTime) {
    betMask = bet;
    showLineTime = lineTime;
    UpdateLineMask(betMask, lineMask);
}

void SlotCtrl::SetLineCount(uint32_t count, float lineTime) {
    // The full mask is a separate case because shifting by 32 is undefined. A count of 5 gives
    // 0x1F.
    betMask = count >= 32 ? 0xFFFFFFFFu : (1u << count) - 1u;
    showLineTime = lineTime;
    UpdateLineMask(betMask, showLineTime == 0.0f ? 0u : betMask);
}

void SlotCtrl::UpdateLineMask(uint32_t bet, uint32_t lineMask) {
    for (std::size_t i = 0; i < betIcons.size(); ++i) {
        betIcons[i]->SetActive(Bit(bet, i));
        lines[i]->SetActive(Bit(lineMask, i));
    }
}

void SlotCtrl::AnimeLinePrize(uint32_t bet, uint32_t lineMask, bool prizeOn) {
    if (config.lineAnimeMode == 0) {
        UpdateLineMask(bet ^ (prizeOn ? 0u : lineMask), prizeOn ? lineMask : 0u);
        return;
    }
    // In the other modes the markers stay as they are, and the number's colour blinks with the
    // drawing.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool lit = prizeOn && Bit(lineMask, i);
        lines[i]->SetActive(lit);
        if (lineNumbers[i])
            lineNumbers[i]->color = lit ? palette::reels::lineNumberLit : palette::reels::lineNumber;
    }
}

// Shows the lit phase and frame 1 at once, so the first change comes a full period later.
void SlotCtrl::AnimatePrize(uint32_t lineMask, uint32_t iconMask, float lineTime, float iconTime) {
    animePrizeLineTimeCounter = 0.0f;
    animePrizeIconTimeCounter = 0.0f;
    animePrizeLineTime = lineTime;
    animePrizeIconTime = iconTime;
    animePrizeShown = true;
    animeLineMask = lineMask;
    animeIconMask = iconMask;
    animePrizeFrame = 1;
    AnimeLinePrize(betMask, lineMask, true);
    UpdateIconStateMask(iconMask, 1);
}

void SlotCtrl::AnimePrizeStop() {
    // Update animates only while one of these masks is set, so clearing both ends the animation.
    animeLineMask = 0;
    animeIconMask = 0;
    showLineTime = 0.0f;
    UpdateLineMask(betMask, 0);
    UpdateIconStateMask(0xFFFF, 0);
}

void SlotCtrl::ClearLinePrize() {
    showLineTime = 0.0f;
    UpdateLineMask(betMask, 0);
    UpdateIconStateMask(0xFFFF, 0);
}

void SlotCtrl::SpinStep() {
    const std::size_t n = config.spins.size();
    // Spreads the reels along the strip so that neighbours show different parts: with 8 pictures
    // they start at 0, 3, 6, 1 and 4, matching what Init set.
    const std::size_t k = n > 6 ? 3 : 2;
    bool stopped = false;
    for (std::size_t id = 0; id < REELS; ++id) {
        Image* image = spins[id];
        if (!image || !image->GetNode().ActiveSelf()) continue;
        // Reels fall due at 0.6, 0.95, 1.3, 1.65 and 2.0 seconds. The slow strip takes over for
        // the last 0.3 seconds, or at once on a fast stop.
        const float due = 0.6f + 0.35f * static_cast<float>(id);
        const bool slow = !config.spinsSlow.empty() && (spinTime + 0.3f > due || fastStop);
        const std::vector<Sprite>& strip = slow ? config.spinsSlow : config.spins;
        // The picture index always runs over the normal strip's length, also on the slowing strip.
        if (n > 0) {
            const std::size_t picture = (id * k + static_cast<std::size_t>(spinFrame)) % n;
            image->sprite = picture < strip.size() ? strip[picture] : Sprite{};
        }
        // At most one reel stops per step, and the scan starts at the left, so the callbacks keep
        // reel order even when several are due.
        if (!stopped && (spinTime > due || (fastStop && spinFrame % 2 == 0))) {
            image->GetNode().SetActive(false);
            row[id]->SetActive(true);
            stopped = true;
            // IsSpinning is still true during this call, also for reel 4, because spinFrame is
            // reset after the loop.
            if (onRolStop) onRolStop(static_cast<int32_t>(id));
        }
    }
    // Reel 4 is the last to stop, so its spin image alone tells whether the spin goes on.
    if (spins[4] && spins[4]->GetNode().ActiveSelf()) {
        spinFrame += 1;
    } else {
        spinFrame = -1;
    }
}

void SlotCtrl::Update(float dt) {
    if (spinFrame >= 0) {
        spinTime += dt;
        frameTime += dt;
        // Time beyond the step is dropped and one update makes at most one step. Long updates slow
        // the pictures, but the stops follow spinTime.
        if (frameTime > STEP_TIME) {
            frameTime = 0.0f;
            SpinStep();
        }
    }
    if (showLineTime > 0.0f) {
        showLineTime -= dt;
        if (showLineTime <= 0.0f)
            for (Node* line : lines)
                line->SetActive(false);
    }
    if (animeLineMask != 0 || animeIconMask != 0) {
        animePrizeLineTimeCounter += dt;
        if (animePrizeLineTimeCounter > animePrizeLineTime) {
            animePrizeLineTimeCounter = 0.0f;
            animePrizeShown = !animePrizeShown;
            AnimeLinePrize(betMask, animeLineMask, animePrizeShown);
        }
        animePrizeIconTimeCounter += dt;
        if (animePrizeIconTimeCounter > animePrizeIconTime) {
            animePrizeIconTimeCounter = 0.0f;
            // The count starts at 1 and keeps growing, so a blinking cell does not fall back to
            // its resting look; the cells reduce the number themselves.
            animePrizeFrame += 1;
            UpdateIconStateMask(animeIconMask, animePrizeFrame);
        }
    }
}
