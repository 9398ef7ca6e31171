/*
 * Fills the options layout with its title, pictures and labels, and turns its four buttons into
 * actions. assetsLoaded builds the controls into _tree, draws the sound icon from the current mute
 * state and only then hooks up the buttons through listen. The sound button acts in place and
 * redraws its icon; the other three go through leaveWith, which unhooks all four before sending
 * one event. Every button lookup goes through _tree, so it must stay filled until dispose has
 * removed the listeners and pictures.
 */
#include "ui/panel/OptionsPanel.h"

#include "core/IApplicationContext.h"
#include "core/analytic/IAnalyticManager.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "core/eventbus/IVelEventBus.h"
#include "core/sounds/soundManager/ISoundManager.h"
#include "core/sounds/soundManager/SoundDefines.h"
#include "core/storage/IStorageManager.h"
#include "core/ui/components/textfield/VelTextField.h"
#include "core/ui/guiSystem/button/UIButton.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "setting/AnalyticConstants.h"
#include "setting/AssetsHelper.h"
#include "setting/EventBusConstants.h"
#include "setting/StorageItemKey.h"
#include "setting/TextConstants.h"
#include "ui/guimanager/event/GuiEvent.h"

namespace ui::panel {

namespace {

using core::sounds::soundManager::SoundDefines;
using core::ui::components::textfield::VelTextField;
using guimanager::event::GuiEvent;
using platform::events::Event;
using setting::AssetsHelper;

// Control names in the options layout, the keys for every lookup in _tree.
const std::string BACK = "back";
const std::string CLOSE = "close";
const std::string QUIT = "quit";
const std::string HELP = "help";
const std::string SOUND = "sound";

// Pairs a button's name with its handler. The handlers are protected members, so the pointers are
// taken inside listen, where access to them is allowed.
struct Handler {
    const std::string& button;
    void (OptionsPanel::*handler)(Event&);
};

}  // namespace

OptionsPanel::OptionsPanel(core::IApplicationContext* context) : BasePanel(context)
{
    if (!context) return;
    _gui = context->getRealization<core::ui::guiSystem::IGuiBuilder>();
    _storage = context->getRealization<core::storage::IStorageManager>();
}

OptionsPanel::~OptionsPanel() = default;

// The texture manager and the layout must both be in place before any picture is added, as
// addCentredPicture needs each of them.
void OptionsPanel::assetsLoaded()
{
    BasePanel::assetsLoaded();
    if (_context) _tm = _context->getRealization<core::assets::textureManager::ITextureManager>();
    buildLayout(AssetsHelper::GUI_OPTIONS_XML, _tree);
    buildContinue();
    addCentredPicture(QUIT, AssetsHelper::ICON_QUIT);
    addCentredPicture(HELP, AssetsHelper::ICON_HELP);
    // Without a sound manager the icon shows sound as on.
    showSoundIcon(_sm && _sm->isSoundTypeMuted(SoundDefines::TYPE_SFX));
    if (const auto back = _tree.find(BACK); back != _tree.end()) {
        const double width = back->second->width(), height = back->second->height();
        // Box and position are shares of the back control. For a back 300 high the box is 60 high
        // with its centre at 60, so the title spans 30 to 90.
        _title = std::make_shared<VelTextField>(
            static_cast<int>(width * TITLE_WIDTH), static_cast<int>(height * TITLE_HEIGHT),
            text(setting::TextConstants::OPTIONS), AssetsHelper::FONT_BIG_WHITE, TITLE_FONT_SIZE);
        _title->alignPivot();
        _title->setPosition(width / 2, height * TITLE_Y);
        _title->setTouchable(false);
        back->second->addChild(_title);
    }
    // Comes after the layout is built: listen finds the buttons in _tree and skips those it can't
    // find.
    listen(true);
    if (_anm) _anm->pageView(setting::AnalyticConstants::OPTIONS_PAGE);
}

// The play arrow with "Continue" to its right, both centred on the button's height.
void OptionsPanel::buildContinue()
{
    const auto button = buttonIn(_tree, CLOSE);
    if (!button) return;
    const double s = scaleFactor();
    const double width = button->width(), height = button->height();
    // Arrow and label share one container whose origin lies at half the button's height, so each
    // needs only its own pivot to line up. It ignores touches, leaving them to the button.
    auto group = std::make_shared<platform::display::Sprite>();
    group->setPosition(CONTINUE_X * s, height / 2);
    group->setTouchable(false);
    // Stays 0 when there is no arrow picture, and the label then starts where the arrow would
    // have.
    double labelX = 0;
    if (const auto play = _tm ? _tm->getTextureInAtlas(AssetsHelper::ICON_PLAY) : nullptr) {
        auto image = std::make_shared<platform::display::Image>(play);
        image->setPivotY(image->height() / 2);
        group->addChild(image);
        labelX = image->width();
    }
    auto label = std::make_shared<VelTextField>(
        static_cast<int>(width * CONTINUE_BOX), static_cast<int>(height * CONTINUE_BOX),
        text(setting::TextConstants::CONTINUE), AssetsHelper::FONT_BIG_BLUE, CONTINUE_FONT_SIZE);
    // The pivot uses the same truncated height as the box. For a button 50 high the box is 40 and
    // the pivot 16, so the label's box spans 9 to 49 on the button.
    label->setPivotY(static_cast<int>(height * CONTINUE_BOX) * CONTINUE_PIVOT_Y);
    label->setX(labelX);
    group->addChild(label);
    button->button()->contents()->addChild(group);
}

// Returns null, adding nothing, when the button or the texture is missing. The caller may keep the
// returned image to remove it later, as showSoundIcon does.
std::shared_ptr<platform::display::Image> OptionsPanel::addCentredPicture(const std::string& buttonName,
                                                                          const std::string& region)
{
    const auto button = buttonIn(_tree, buttonName);
    const auto texture = _tm ? _tm->getTextureInAtlas(region) : nullptr;
    if (!button || !texture) return nullptr;
    auto image = std::make_shared<platform::display::Image>(texture);
    // Half the leftover space goes on each side: an image 40 wide on a button 100 wide stands at
    // 30. An image larger than the button gets a negative offset and is still centred.
    image->setPosition((button->width() - image->width()) / 2, (button->height() - image->height()) / 2);
    image->setTouchable(false);
    button->button()->contents()->addChild(image);
    return image;
}

// The old icon must leave first, or the two pictures would lie on top of each other. If the new
// one can't be made, _soundIcon is null and the next call has nothing to remove.
void OptionsPanel::showSoundIcon(bool muted)
{
    if (_soundIcon) _soundIcon->removeFromParent(true);
    _soundIcon = addCentredPicture(SOUND, muted ? AssetsHelper::ICON_SOUNDS_OFF : AssetsHelper::ICON_SOUNDS_ON);
}

void OptionsPanel::handlePressSound(Event&)
{
    // The click is asked for before the switch, so it plays under the old mute state.
    playButtonClickSound();
    if (!_sm) return;
    // The effects decide for both.
    const bool muted = !_sm->isSoundTypeMuted(SoundDefines::TYPE_SFX);
    _sm->muteSoundType(SoundDefines::TYPE_SFX, muted);
    _sm->muteSoundType(SoundDefines::TYPE_MUSIC, muted);
    // Stored as a number, 1 for muted and 0 for not.
    if (_storage) _storage->saveData(setting::StorageItemKey::SOUND_MUTE, muted ? 1 : 0);
    showSoundIcon(muted);
}

void OptionsPanel::handlePressClose(Event&)
{
    leaveWith(GuiEvent::GUI_OPTIONS_CLOSED);
}

void OptionsPanel::handlePressQuit(Event&)
{
    leaveWith(GuiEvent::GUI_OPTIONS_SHOW_ARE_SURE_QUIT);
}

void OptionsPanel::handlePressHelp(Event&)
{
    leaveWith(GuiEvent::GUI_HELPPANEL_SHOW);
}

// The screen stays touchable while it fades out: every button goes deaf first.
void OptionsPanel::leaveWith(const std::string& event)
{
    playButtonClickSound();
    // Unhooks before dispatching, so a further tap during the fade can't send a second event.
    listen(false);
    if (_bus) _bus->dispatchBusEventWith(event, {}, setting::EventBusConstants::TOPIC_GUI);
}

// Adding and removing walk the same table, so each listener that was added is matched by its
// removal. A new button needs just one more entry here, plus its name in dispose if it holds
// pictures.
void OptionsPanel::listen(bool on)
{
    for (const Handler& entry :
         {Handler{CLOSE, &OptionsPanel::handlePressClose}, Handler{QUIT, &OptionsPanel::handlePressQuit},
          Handler{HELP, &OptionsPanel::handlePressHelp}, Handler{SOUND, &OptionsPanel::handlePressSound}}) {
        const auto button = buttonIn(_tree, entry.button);
        if (!button) continue;
        if (on)
            button->addEventListener(Event::TRIGGERED, this, entry.handler);
        else
            button->removeEventListener(Event::TRIGGERED, this, entry.handler);
    }
}

void OptionsPanel::dispose()
{
    // Needs _tree, as does the loop over the buttons below, so the tree is cleared only after
    // both.
    listen(false);
    if (_title) _title->removeFromParent(true);
    if (_soundIcon) _soundIcon->removeFromParent(true);
    for (const auto* name : {&CLOSE, &QUIT, &HELP, &SOUND})
        if (const auto button = buttonIn(_tree, *name)) button->button()->contents()->removeChildren(0, -1, true);
    _title.reset();
    _soundIcon.reset();
    _tree.clear();
    _tm.reset();
    _storage.reset();
    _gui.reset();
    BasePanel::dispose();
}

}  // namespace ui::panel
