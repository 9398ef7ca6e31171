/*
 * Gathers what the screens share: services looked up once at construction, the dim overlay, fade
 * transitions, texts and layouts built from XML. The constructor fetches the services first,
 * because the overlay's size comes from the view. A derived screen then calls buildLayout, which
 * fills its control tree, and picks buttons from that tree with buttonIn. The service pointers may
 * be null, so the helpers here test them and fall back to a scale of 1, an empty text or silence.
 */
#include "ui/panel/BasePanel.h"

#include "core/IApplicationContext.h"
#include "core/analytic/IAnalyticManager.h"
#include "core/app/IApplicationView.h"
#include "core/assets/fileManager/IFile.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/eventbus/IVelEventBus.h"
#include "core/localization/ILocalizationManager.h"
#include "core/sounds/soundManager/ISoundManager.h"
#include "core/ui/components/textfield/VelTextField.h"
#include "core/ui/guiSystem/button/UIButton.h"
#include "platform/animation/Juggler.h"
#include "platform/display/Image.h"
#include "platform/textures/Texture.h"
#include "setting/AssetsHelper.h"
#include "setting/SoundConstants.h"
#include "ui/adrequester/IAdRequester.h"
#include "ui/panel/transition/AlphaAppearancePanelTransition.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace ui::panel {

// During base construction the virtual createFading resolves to the version here, even if a
// derived class overrides it. A screen with its own version passes useFading = false and calls it
// later, as HelpPanel does.
BasePanel::BasePanel(core::IApplicationContext* context, bool useFading) : Panel(context), _useFading(useFading)
{
    if (context) {
        _bus = context->getRealization<core::eventbus::IVelEventBus>();
        _lm = context->getRealization<core::localization::ILocalizationManager>();
        _sm = context->getRealization<core::sounds::soundManager::ISoundManager>();
        _adRequester = context->getRealization<ui::adrequester::IAdRequester>();
        _anm = context->getRealization<core::analytic::IAnalyticManager>();
        _view = context->getRealization<core::app::IApplicationView>();
    }
    if (_useFading) createFading();
}

BasePanel::~BasePanel() = default;

void BasePanel::dispose()
{
    // Tweens registered for this panel go first, so that the juggler does not go on driving a
    // disposed screen.
    platform::animation::Juggler::main().removeTweens(this);
    Panel::dispose();
}

void BasePanel::createFading()
{
    // The whole device screen, letterbox margins included, in the design area's space.
    const double coefficient = _view ? _view->scaleCoefficient() : 1;
    const double baseWidth = _view ? _view->baseWidth() : DESIGN_WIDTH;
    const double baseHeight = _view ? _view->baseHeight() : DESIGN_HEIGHT;
    // Dividing by the coefficient turns device pixels into design units. A stage 1600 wide at
    // coefficient 2 gives 800; over a base width of 682 the overlay then starts at x = -(800 -
    // 682) / 2 = -59, covering both margins equally.
    const double width = _view ? _view->stageWidth() / coefficient : baseWidth;
    const double height = _view ? _view->stageHeight() / coefficient : baseHeight;
    auto fading = std::make_shared<platform::display::Image>(platform::textures::Texture::fromColor(1, 1, FADE_COLOR));
    fading->setWidth(width);
    fading->setHeight(height);
    fading->setPosition(-(width - baseWidth) / 2, -(height - baseHeight) / 2);
    fading->setAlpha(FADE_ALPHA);
    // Index 0 puts the overlay behind the content, including children added before this call.
    addChildAt(fading, 0);
    _fading = fading;
}

void BasePanel::removeFading()
{
    // Without an overlay there is nothing to do, so a repeated call is harmless.
    if (!_fading) return;
    platform::animation::Juggler::main().removeTweens(_fading.get());
    _fading->removeFromParent(true);
    _fading.reset();
}

void BasePanel::playButtonClickSound()
{
    if (_sm) _sm->playSound(setting::SoundConstants::SND_BUTTON_CLICK);
}

BasePanel::TransitionPtr BasePanel::createHideTransition()
{
    return std::make_shared<transition::AlphaAppearancePanelTransition>(false, this);
}

BasePanel::TransitionPtr BasePanel::createShowTransition()
{
    return std::make_shared<transition::AlphaAppearancePanelTransition>(true, this);
}

double BasePanel::scaleFactor() const
{
    return _view ? _view->scaleFactor() : 1;
}

std::string BasePanel::text(const std::string& key) const
{
    return _lm ? _lm->getString(key).value_or("") : "";
}

void BasePanel::buildLayout(const std::string& guiFile, ControlTree& tree)
{
    const std::string path = setting::AssetsHelper::getGUIConfigPath(guiFile);
    auto files = _context ? _context->getRealization<core::assets::fileManager::IFileManager>() : nullptr;
    auto gui = _context ? _context->getRealization<core::ui::guiSystem::IGuiBuilder>() : nullptr;
    const auto file = files ? files->getFile(path) : nullptr;
    // The pointer form of any_cast gives null for content of another type instead of throwing, so
    // that case ends in the same exception as a missing file.
    const auto* xml = file ? std::any_cast<std::string>(&file->content()) : nullptr;
    if (!xml || !gui) throw std::runtime_error("The screen " + name() + " has no layout " + path);
    pugi::xml_document document;
    if (!document.load_string(xml->c_str())) throw std::runtime_error("The layout " + path + " is not XML");
    gui->buildUI(document, *this, tree, scaleFactor());
}

std::shared_ptr<core::ui::guiSystem::button::UIButton> BasePanel::buttonIn(const ControlTree& tree,
                                                                           const std::string& name)
{
    const auto it = tree.find(name);
    // A control of that name which is not a UIButton also gives null, so callers need one check
    // for both cases.
    return it == tree.end() ? nullptr : std::dynamic_pointer_cast<core::ui::guiSystem::button::UIButton>(it->second);
}

BasePanel::TextFieldPtr BasePanel::addButtonLabel(core::ui::guiSystem::button::UIButton& button,
                                                  const std::string& label, const std::string& font, double size,
                                                  double top, double heightShare)
{
    // The box is cut to whole units: a button 75 high with heightShare 0.5 gives a label 37 high,
    // while top 0.2 puts it at y = 15.
    const double height = button.height();
    auto field = std::make_shared<core::ui::components::textfield::VelTextField>(
        static_cast<int>(button.width()), static_cast<int>(height * heightShare), label, font, size);
    field->setY(height * top);
    field->setTouchable(false);
    button.button()->contents()->addChild(field);
    return field;
}

}  // namespace ui::panel
