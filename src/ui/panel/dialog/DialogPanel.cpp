/*
 * Builds a message dialog from an XML layout and turns a button press into one answer on the bus.
 * assetsLoaded takes the message out of the panel's data and buildContent does the rest, so a
 * subclass can hand buildContent its own message and override the click handlers. _tree holds the
 * named controls from building to dispose, and the buttons are detached through it.
 */
#include "ui/panel/dialog/DialogPanel.h"

#include "core/IApplicationContext.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "core/eventbus/IVelEventBus.h"
#include "core/ui/components/textfield/VelTextField.h"
#include "core/ui/guiSystem/button/UIButton.h"
#include "game/gameplay/event/DialogPanelType.h"
#include "game/gameplay/event/GameplayEvent.h"
#include "setting/AssetsHelper.h"
#include "setting/EventBusConstants.h"
#include "setting/TextConstants.h"
#include "ui/guimanager/event/GuiEvent.h"

namespace ui::panel::dialog {

namespace {

using core::ui::guiSystem::button::UIButton;
using game::gameplay::event::DialogPanelType;
using platform::events::Event;

const std::string YES = "yes";
const std::string NO = "no";
const std::string OK = "ok";
const std::string BACK = "back";

}  // namespace

DialogPanel::DialogPanel(core::IApplicationContext* context) : BasePanel(context)
{
    if (context) _gui = context->getRealization<core::ui::guiSystem::IGuiBuilder>();
}

DialogPanel::~DialogPanel() = default;

void DialogPanel::assetsLoaded()
{
    BasePanel::assetsLoaded();
    // Data of another type, or none, gives a default message rather than an exception.
    const auto* message = std::any_cast<game::gameplay::event::ShowMessageData>(&data());
    buildContent(message ? *message : game::gameplay::event::ShowMessageData{});
}

void DialogPanel::buildContent(const game::gameplay::event::ShowMessageData& message)
{
    using setting::AssetsHelper;
    if (_context) _tm = _context->getRealization<core::assets::textureManager::ITextureManager>();
    buildLayout(message.opponent ? AssetsHelper::GUI_DIALOG_OPPONENT_IS_THINKING_XML
                                 : AssetsHelper::GUI_DEFAULT_DIALOG_XML,
                _tree);

    const bool yesNo = message.dialogType == DialogPanelType::YES_NO_BUTTONS;
    const bool ok = message.dialogType == DialogPanelType::OK_BUTTON;
    // The handlers are pointers to virtual members, so a subclass's override runs although the
    // table names DialogPanel's. Ok shares No's handler, which is why it answers false.
    const struct {
        const std::string& name;
        bool shown;
        const std::string& label;
        void (DialogPanel::*handler)(Event&);
    } buttons[] = {{YES, yesNo, setting::TextConstants::YES, &DialogPanel::handleYesButtonClick},
                   {NO, yesNo, setting::TextConstants::NO, &DialogPanel::handleNoButtonClick},
                   {OK, ok, setting::TextConstants::OK, &DialogPanel::handleNoButtonClick}};
    for (const auto& entry : buttons) {
        const auto button = buttonIn(_tree, entry.name);
        if (!button) continue;
        button->setVisible(entry.shown);
        // A hidden button gets neither label nor listener.
        if (!entry.shown) continue;
        addButtonLabel(*button, text(entry.label), AssetsHelper::FONT_BIG_BLUE, LABEL_FONT_SIZE);
        button->addEventListener(Event::TRIGGERED, this, entry.handler);
    }

    const auto backIt = _tree.find(BACK);
    // The bounds are taken in the panel's own coordinates because the text becomes a child of the
    // panel, not of back.
    const auto bounds = backIt != _tree.end() ? backIt->second->getBounds(this) : platform::base::Rectangle{};
    // The opponent flag is tested first and so wins over the button kind.
    const double place = message.opponent                                    ? THINKING_MESSAGE_Y
                         : message.dialogType == DialogPanelType::NO_BUTTONS ? NO_BUTTONS_MESSAGE_Y
                                                                             : MESSAGE_Y;
    _text = std::make_shared<core::ui::components::textfield::VelTextField>(
        static_cast<int>(bounds.width * MESSAGE_WIDTH), static_cast<int>(bounds.height * MESSAGE_HEIGHT), message.text,
        AssetsHelper::FONT_BIG_WHITE, message.opponent ? THINKING_FONT_SIZE : MESSAGE_FONT_SIZE);
    _text->setAutoScale(true);
    _text->alignPivot();
    // With the pivot at the text's centre, this sets the centre: for a back at y 100 and 500 high,
    // MESSAGE_Y puts it at 100 + 500 * 0.4 = 300.
    _text->setPosition(bounds.x + bounds.width / 2, bounds.y + bounds.height * place);
    _text->setTouchable(false);
    addChild(_text);
}

void DialogPanel::handleYesButtonClick(Event&)
{
    playButtonClickSound();
    stopListeningToButtons();
    sendAnswer(true);
}

void DialogPanel::handleNoButtonClick(Event&)
{
    playButtonClickSound();
    stopListeningToButtons();
    sendAnswer(false);
}

void DialogPanel::sendAnswer(bool positive)
{
    if (_bus)
        _bus->dispatchBusEventWith(guimanager::event::GuiEvent::GUI_DIALOG_CLOSED,
                                   guimanager::event::DialogClosedData{positive},
                                   setting::EventBusConstants::TOPIC_GUI);
}

void DialogPanel::stopListeningToButtons()
{
    // Both handlers come off all three buttons, so no record of the dialog's kind is needed and
    // dispose can repeat this after a press has done it.
    for (const auto* name : {&YES, &NO, &OK}) {
        const auto button = buttonIn(_tree, *name);
        if (!button) continue;
        button->removeEventListener(Event::TRIGGERED, this, &DialogPanel::handleYesButtonClick);
        button->removeEventListener(Event::TRIGGERED, this, &DialogPanel::handleNoButtonClick);
    }
}

void DialogPanel::dispose()
{
    // Detaching finds the buttons through _tree, so it must come before the clear.
    stopListeningToButtons();
    _tree.clear();
    _text.reset();
    _tm.reset();
    BasePanel::dispose();
}

}  // namespace ui::panel::dialog
