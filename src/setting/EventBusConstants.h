/*
 * Holds the topic strings of the event bus. Each value is different, which keeps the topics apart,
 * and both sides of a topic must use the same one.
 */
#pragma once

#include <string>

namespace setting {

// The bus topics.
class EventBusConstants {
public:
    static inline const std::string TOPIC_GAMEPLAY = "eventBus.topic.gameplay";
    static inline const std::string TOPIC_GAME_FSM = "eventBus.topic.gameFSM";
    static inline const std::string TOPIC_GUIMANAGER_FSM = "eventBus.topic.guiManager.fsm";
    static inline const std::string TOPIC_ENGINE = "eventBus.topic.topic_engine";
    static inline const std::string TOPIC_GUI = "eventBus.topic.gui";
};

}  // namespace setting
