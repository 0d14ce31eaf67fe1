#pragma once

#include <cstdint>
#include <string>

#include "table/GameTableCtrl.h"

class Game04Audio;

// The horse-racing machine's table (scene "GameTurfe"): seven animated icons, twenty pay lines, one
// jackpot shown green when the bet can win it, a blinking message line in Portuguese, prize sounds
// chosen by the winning icon, and an announcement before its bonus games (the race and the horse
// boxes). The hand is the shared table sequence with these hooks.
class Game04Ctrl : public GameTableCtrl {
  public:
    // Seconds each message stays before the next one (the betting messages alternate).
    static constexpr float MESSAGE_PERIOD = 1.5f;
    // The prize display tick at which a bonus hand shows its announcement.
    static constexpr int32_t GO_BONUS_TICK = 4;
    // The announcement: 21 waits of 0.1 s before the screen opens.
    static constexpr int32_t GO_BONUS_WAITS = 21;
    static constexpr float GO_BONUS_WAIT = 0.1f;

    Game04Audio* audioCtrl = nullptr;
    Node* goBonus = nullptr;  // the bonus announcement

    Text* txtMessage = nullptr;  // display child 6
    // 0 betting, 1 spinning, 2 prize.
    int32_t messageMode = 0;
    // Seconds since the message last changed; 100 changes it on the next frame.
    float messageTimer = 100.0f;
    bool messageOn = true;

    Game04Ctrl();

    // The message line (every frame).
    void Update(float dt) override;
    void UpdateMessage(float dt);
    void SetMessageMode(int32_t mode);
    // Index into sndPrizes for a hand without bonus: by the longest winning run (5, 4, 3 of a kind
    // give 0..6, 7..13, 14..20 by icon id, the highest icon among the longest runs); 19 otherwise.
    static int32_t getSoundId(const SlotResult& result);
    // 1.234,56: a dot before the last three digits of a whole part of four digits or more, once.
    std::string JackpotString(uint32_t value) const override;
    void OnSPinStopRol(int32_t rolId) override;
    // The announcement, then the bonus screen.
    Routine GoBonusRoutine();

  protected:
    SlotMachine* Machine(DontDestroy& persistent) override;
    SlotCtrlConfig ReelConfig(ResourcesCtrl& resources) override;
    SoundPlayer& Audio() override;
    Clips SequenceClips() override;
    Sound PrizeClip(const SlotResult& result) override;
    BonusHandOver HandOver() override;
    // The captions and the decimal comma do not follow the language on this table.
    void ApplyLanguage() override {}
    void GetObjects() override;
    void OnHandEndsInBonus(SlotState state) override;
    float PrizeCellPeriod() const override { return 0.15f; }
    void OnSpinStarted() override { SetMessageMode(1); }
    void OnReelsStopped(const SlotResult& result) override;
    void OnPrizeTick(const SlotResult& result, int32_t tick) override;
    void OnPrizeShown(const SlotResult& result) override;
    void OnPayStarted() override { SetMessageMode(2); }
    void OnBackToBetting() override { SetMessageMode(0); }

  private:
    void ShowGoBonus(bool on);
};
