/*
 * Names the gameplay events and defines the records that carry their data. A sender and a listener
 * meet through the string constant and must agree on the record that goes with it. The records are
 * plain values with defaults, so a field left unset still has a defined value.
 */
#pragma once

#include <string>

namespace game::gameplay::event {

// The gameplay controller's events and their data records.
class GameplayEvent {
public:
    static inline const std::string USER_FINISHED_TURN = "event.gameplay.user_finished_turn";               // engine
    static inline const std::string USER_FINISHED_DRAG = "event.gameplay.user_finished_drag";               // engine
    static inline const std::string OPPONENT_FINISHED_TURN = "event.gameplay.opponent_finished_turn";       // engine
    static inline const std::string DIFFICULTY_SELECTED = "event.gameplay.difficulty_selected";             // engine
    static inline const std::string SHOW_MESSAGE = "event.gameplay.show_message";                           // gameplay
    static inline const std::string GAME_END = "event.gameplay.game_end";                                   // gameplay
    static inline const std::string UNLOCK_BUTTONS = "event.gameplay.unlockButtons";                        // gameplay
    static inline const std::string LOCK_BUTTONS = "event.gameplay.lockButtons";                            // gameplay
    // The string has no "Valid" in it, unlike the constant's name, so use the constant and do not
    // spell the event out.
    static inline const std::string USER_STARTS_SUBMIT_VALID_WORD = "event.gameplay.userStartsSubmitWord";  // gameplay
    static inline const std::string GAMEPLAY_MIDROLL_AD_PAUSE = "event.gameplay.midRollAdPause";            // gameplay
    static inline const std::string GAMEPLAY_MIDROLL_AD_RESUME = "event.gameplay.midRollAdResume";          // gameplay
};

// USER_FINISHED_TURN and OPPONENT_FINISHED_TURN: the side's total.
struct TurnScoreData {
    int score = 0;
};

struct UserFinishedDragData {
    int numUnsubmittedTiles = 0;
    int unsubmittedScore = 0;
};

struct DifficultySelectedData {
    int difficulty = 0;
};

struct ShowMessageData {
    // One of the DialogPanelType strings, which decides the buttons drawn.
    std::string dialogType;
    std::string text;
    bool opponent = false;  // true only on the "is thinking" message
};

struct GameEndData {
    int reason = 0;
    int difficulty = 0;
    int userScore = 0;
    // Differs from IGameplayController::opponentScore, which gives 0 without an opponent; -1 lets
    // a listener tell practice from an opponent who scored nothing.
    int opponentScore = -1;  // -1 in practice
};

}  // namespace game::gameplay::event
