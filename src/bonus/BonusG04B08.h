#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "bonus/BonusCtrl.h"

class Image;
class Node;
class Text;

// The Turf horse race (bonus 8). The player backs one of five horses; the engine decides the place
// of that horse and pays its prize; the screen then stages a race in which every horse runs the speed
// profile of its place, so the five cross the line in place order. A place in the first three lets
// the player back a horse again for a further race on the same screen; fourth or fifth ends the
// bonus game. The race runs on its own position (race units, 105 per second), not on the tick.
//
// Design-time layout: horseHolder children 0..4 are the horses; holder child 0 is the prize display,
// and children 0..4 of holder's children 1, 2, 3 are the prize list, the result list and the horse
// labels.
class BonusG04B08 : public BonusCtrl {
  public:
    static constexpr float START_X = -770.0f;
    static constexpr float FINISH_X = 554.0f;
    // Race units per second.
    static constexpr float RACE_SPEED = 105.0f;
    static constexpr float FLASH_SECONDS = 0.2f;
    static constexpr float DISTANCE_NEXT_RACE = 1850.0f;
    static constexpr float DISTANCE_LAST_RACE = 2000.0f;
    static constexpr int32_t GALLOP_PICTURES = 11;
    // A refused pick closes the screen after this pause, so the table can decide again.
    static constexpr float REFUSED_CLOSE_SECONDS = 0.5f;

    // Set at design time.
    Node* flash = nullptr;
    Node* selection = nullptr;
    Node* horseHolder = nullptr;
    Node* holder = nullptr;
    Node* instructions = nullptr;  // how to play, before the first race
    Node* nextPick = nullptr;      // the prompt to pick again, before every later race

    void OnClickPick(int32_t pos) override;
    void Clear() override;
    void OnButtonClick(int32_t id) override;
    void GetObjects() override;
    void Update(float dt) override;

    // Draws every horse at the start and stops the race.
    void ReposHourses();
    // Gives each horse its place (the player's horse the engine's) and starts the race.
    void StartRace(int32_t horse);
    // Places every horse for race position `pos` (at the start for pos <= 0).
    void DrawHorses(float pos);
    // Horse i has crossed the line: its name fills its place's row (the winner freezes the picture).
    void check_finish_place(int32_t i);
    // The player's horse has finished: the row turns green or red and the prize is shown.
    void onSelHorseEnd();
    // The race is over: clear for the next race, or close when the bonus game is over.
    void AtEnd();

    // For tests and tools: what the race is doing.
    float Position() const { return position; }
    float RaceDistance() const { return race_distance; }
    int32_t FinishOf(int32_t horse) const { return horseFinish[static_cast<std::size_t>(horse)]; }
    bool Finished(int32_t horse) const { return already_finished[static_cast<std::size_t>(horse)]; }
    Image* HorseImage(int32_t horse) const { return horses[static_cast<std::size_t>(horse)]; }
    Text* PrizeText() const { return txtPrize; }
    Text* PrizeListText(int32_t place) const { return txtPrizeList[static_cast<std::size_t>(place)]; }
    Text* NameListText(int32_t place) const { return txtNameList[static_cast<std::size_t>(place)]; }
    Text* HorseLabelText(int32_t horse) const { return txtHorseLabel[static_cast<std::size_t>(horse)]; }

    static constexpr std::array<const char*, 5> HORSE_NAMES = {"XOTE", "DARA", "LORDE", "ETERNAL LOVE",
                                                               "GAROFA"};

  private:
    void SetButtons(bool on);

    std::array<Image*, 5> horses{};
    float position = -1.0f;
    float flash_timer = -1.0f;
    float race_distance = DISTANCE_LAST_RACE;
    // Speed factor by [finishing place][race segment]; segment 4 serves every later segment.
    static constexpr std::array<std::array<float, 5>, 5> bonus1HorseSpeed = {{
        {1.0f, 1.0f, 1.1f, 1.1f, 1.15f},
        {1.1f, 1.0f, 1.0f, 1.07f, 0.92f},
        {1.1f, 1.1f, 1.0f, 0.9f, 0.8f},
        {1.0f, 1.0f, 1.0f, 0.9f, 0.81f},
        {1.02f, 1.0f, 0.88f, 0.81f, 0.8f},
    }};
    static constexpr int32_t horsePass = 250;
    std::array<int32_t, 5> horseFinish = {0, 1, 2, 3, 4};
    int32_t selHorse = 0;
    std::array<bool, 5> already_finished{};
    Text* txtPrize = nullptr;
    std::array<Text*, 5> txtPrizeList{};
    std::array<Text*, 5> txtNameList{};
    std::array<Text*, 5> txtHorseLabel{};
};
