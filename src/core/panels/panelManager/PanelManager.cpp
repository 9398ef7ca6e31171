/*
 * Creates panels from registered classes, keeps them in opening order and drops them when they
 * report "close". Closing is a request: closePanel() starts the hide transition, and
 * onPanelClose() does the bookkeeping when the panel's event arrives, which may be before close()
 * returns or much later. Until then the panel still counts as open. Since hooks and listeners can
 * open or close panels at any of these points, loops that call into panels work on copies of the
 * list. Single dialogs pass through a queue that moves on after each close.
 */
#include "core/panels/panelManager/PanelManager.h"

#include "core/common/logger/ErrorLog.h"
#include "core/panels/Dialog.h"
#include "core/panels/Panel.h"
#include "core/panels/events/PanelEvent.h"
#include "platform/display/Stage.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace core::panels::panelManager {

using common::logger::ErrorLog;
using events::PanelEvent;

// The layer sprites exist from here on, so panels can be opened before setDisplayContainer()
// attaches them to anything.
PanelManager::PanelManager(IApplicationContext* context) : _context(context)
{
    for (int layer = BACKGROUND; layer <= TOP; ++layer)
        _listLayer[layer] = std::make_shared<platform::display::Sprite>();
}

PanelManager::~PanelManager()
{
    stopKeyListening();
    // The layers may outlive the manager, and a panel still fading out there reports to it.
    for (const auto& panel : _listOpenPanel)
        panel->removeEventListener(PanelEvent::CLOSE, this, &PanelManager::onPanelClose);
}

void PanelManager::stopKeyListening()
{
    // The runtime's stage may have gone before the manager.
    auto* runtime = platform::runtime::Runtime::current();
    // Only addresses are compared until they match, so a stage that is gone is never dereferenced.
    if (_keySource && runtime && &runtime->stage() == _keySource)
        _keySource->removeEventListener(platform::runtime::KeyboardEvent::KEY_UP, this, &PanelManager::onKeyUp);
    _keySource = nullptr;
}

void PanelManager::onKeyUp(platform::events::Event& event)
{
    if (const auto* key = dynamic_cast<platform::runtime::KeyboardEvent*>(&event)) keyUp(key->keyCode());
}

void PanelManager::registerPanel(const std::string& panelName, PanelClass panelClass)
{
    // The first registration wins; a repeated name is logged and leaves the stored class
    // unchanged.
    if (_listPanel.contains(panelName)) {
        ErrorLog::add("panel " + panelName + " has already been registered");
        return;
    }
    _listPanel.emplace(panelName, std::move(panelClass));
}

IPanelManager::PanelPtr PanelManager::open(const std::string& namePanel, std::any data, bool reopenIfExists, int layer,
                                           bool singleOpenDialog, int timeOutOpenDialog)
{
    // Runs before the lookup and only starts the closing: a panel with an animated hide is still
    // listed when its successor is created.
    if (!reopenIfExists) closeByName(namePanel, true);
    const auto registered = _listPanel.find(namePanel);
    if (registered == _listPanel.end()) {
        ErrorLog::add("panel not found");
        return nullptr;
    }
    // The request is queued even when no dialog is open; checkDialogQueue() then opens it at once
    // if it can. The caller gets null either way and finds the dialog through the "open" event or
    // getPanel().
    if (registered->second.isDialog && singleOpenDialog) {
        _listDialogWaitOpen.push_back(
            {namePanel, std::move(data), reopenIfExists, layer, timeOutOpenDialog, timeOutOpenDialog});
        checkDialogQueue();
        return nullptr;
    }

    std::shared_ptr<Panel> panel = registered->second.create(_context);
    // Listed before initialize(), so a single dialog requested while this one is being built
    // already sees it as open and waits.
    _listOpenPanel.push_back(panel);
    try {
        panel->initialize(namePanel, std::move(data), _width, _height);
    } catch (...) {
        // A half-built screen must not stay open and unreachable.
        std::erase(_listOpenPanel, panel);
        panel->dispose();
        throw;
    }
    // Checked because operator[] would insert a null sprite for an unknown key. Layer 9 for a
    // plain dialog is logged and becomes -1, so the dialog lands in its own layer, 3. A panel's
    // own layer() must be one of the six.
    if (layer != -1 && !_listLayer.contains(layer)) {
        ErrorLog::add("panel " + namePanel + ": no layer " + std::to_string(layer) + ", using its own");
        layer = -1;
    }
    _listLayer[layer == -1 ? panel->layer() : layer]->addChild(panel);
    panel->addEventListener(PanelEvent::CLOSE, this, &PanelManager::onPanelClose);
    PanelEvent opened(PanelEvent::OPEN, namePanel);
    dispatchEvent(opened);
    return panel;
}

void PanelManager::closePanel(const std::shared_ptr<Panel>& panel)
{
    // Subscribes here too, so the manager hears "close" even from a panel that open() has not
    // subscribed to yet.
    panel->addEventListener(PanelEvent::CLOSE, this, &PanelManager::onPanelClose);
    panel->close();
}

void PanelManager::closeByName(const std::string& namePanel, bool allInstances)
{
    // Collected first, because an immediate hide transition erases the panel from _listOpenPanel
    // inside closePanel().
    std::vector<std::shared_ptr<Panel>> matching;
    for (const auto& panel : _listOpenPanel)
        if (panel->name() == namePanel) matching.push_back(panel);
    // The list is in opening order, so with three instances open this keeps, and closes, only the
    // oldest.
    if (!allInstances && matching.size() > 1) matching.resize(1);
    for (const auto& panel : matching) closePanel(panel);
}

void PanelManager::close(const PanelPtr& panelToClose)
{
    if (!panelToClose) return;
    for (const auto& panel : _listOpenPanel) {
        if (panel.get() == panelToClose.get()) {
            closePanel(panel);
            // Has to leave the loop at once: the call above may have erased from the list being
            // iterated.
            return;
        }
    }
}

void PanelManager::closeAllDialog()
{
    // A snapshot: a waiting dialog that opens when the last of these closes is not part of it and
    // stays open.
    std::vector<std::shared_ptr<Panel>> dialogs;
    for (const auto& panel : _listOpenPanel)
        if (dynamic_cast<Dialog*>(panel.get())) dialogs.push_back(panel);
    for (const auto& dialog : dialogs) closePanel(dialog);
}

// Turns an event's raw target into the owning pointer by comparing EventDispatcher addresses,
// without dereferencing the argument; null means the panel is no longer listed.
std::shared_ptr<Panel> PanelManager::findOpen(const platform::events::EventDispatcher* panel) const
{
    for (const auto& open : _listOpenPanel)
        if (static_cast<const platform::events::EventDispatcher*>(open.get()) == panel) return open;
    return nullptr;
}

void PanelManager::onPanelClose(platform::events::Event& event)
{
    // This copy keeps the panel alive after it is erased from the list below.
    const std::shared_ptr<Panel> panel = findOpen(event.currentTarget());
    if (!panel) return;
    panel->removeEventListener(PanelEvent::CLOSE, this, &PanelManager::onPanelClose);
    panel->removeFromParent();
    PanelEvent closed(PanelEvent::CLOSE, panel->name());
    // Listeners run while the panel is still listed, so getPanel() finds it and a single dialog
    // they request has to wait if this one is a dialog.
    dispatchEvent(closed);
    // Disposed once its own "close" dispatch is over, never inside it.
    panel->disposeAfterClose();
    // Must come before checkDialogQueue(), which would otherwise still count this dialog as open.
    std::erase(_listOpenPanel, panel);
    // Closing a panel also drops the waiting requests for the same name; those for other names
    // keep their order.
    std::erase_if(_listDialogWaitOpen, [&](const QueuedDialog& queued) { return queued.namePanel == panel->name(); });
    checkDialogQueue();
}

void PanelManager::checkDialogQueue()
{
    // Any open dialog blocks the queue, including one opened without singleOpenDialog.
    const bool dialogOpen = std::any_of(_listOpenPanel.begin(), _listOpenPanel.end(), [](const auto& panel) {
        return dynamic_cast<Dialog*>(panel.get()) != nullptr;
    });
    if (dialogOpen || _listDialogWaitOpen.empty()) return;
    // Taken off the queue before open(), which can come back here through panel hooks and
    // listeners.
    QueuedDialog next = std::move(_listDialogWaitOpen.front());
    _listDialogWaitOpen.pop_front();
    // singleOpenDialog stays at its default of false; passing true would queue the request again.
    open(next.namePanel, std::move(next.data), next.reopenIfExists, next.layer);
}

// Ordinary keys reach every open dialog, newest first, while Escape stops at the newest. With A
// opened before B and B refusing Escape, B's hook sees the key, nothing closes and A hears
// nothing.
void PanelManager::keyUp(uint32_t keyCode)
{
    const std::vector<std::shared_ptr<Panel>> newestFirst(_listOpenPanel.rbegin(), _listOpenPanel.rend());
    for (const auto& panel : newestFirst) {
        auto* dialog = dynamic_cast<Dialog*>(panel.get());
        // A newer dialog's key hook may have closed this one meanwhile.
        if (!dialog || !findOpen(panel.get())) continue;
        dialog->keyDownHandler(keyCode);
        if (keyCode != ESCAPE_KEY) continue;
        if (dialog->allowExitEsc()) {
            PanelEvent escaped(PanelEvent::CLOSE_ESC);
            dispatchEvent(escaped);
            closePanel(panel);
        }
        return;
    }
}

IPanelManager::PanelList PanelManager::getPanel(const std::string& namePanel) const
{
    PanelList found;
    for (const auto& panel : _listOpenPanel)
        if (panel->name() == namePanel) found.push_back(panel);
    return found;
}

void PanelManager::bringPanelToFront(const std::string& namePanel)
{
    // Moves panels only within their own layer. Instances are handled in opening order, so the
    // newest ends up on top.
    for (const auto& panel : _listOpenPanel)
        if (panel->name() == namePanel && panel->parent())
            panel->parent()->setChildIndex(panel.get(), panel->parent()->numChildren() - 1);
}

void PanelManager::bringPanelToBack(const std::string& namePanel)
{
    for (const auto& panel : _listOpenPanel)
        if (panel->name() == namePanel && panel->parent()) panel->parent()->setChildIndex(panel.get(), 0);
}

void PanelManager::updateSize(int width, int height)
{
    _width = width;
    _height = height;
    // Copied because updatePosition() may open or close panels; the size is stored first, so one
    // opened meanwhile starts with the new values.
    const auto open = _listOpenPanel;
    for (const auto& panel : open) panel->updateSizeInternal(width, height);
}

void PanelManager::setDisplayContainer(platform::display::DisplayObjectContainer& container, int width, int height)
{
    _parent = &container;
    _width = width;
    _height = height;
    // Drops the previous stage before subscribing again, so a repeated call does not leave two key
    // sources. Without a runtime no keys are heard.
    stopKeyListening();
    if (auto* runtime = platform::runtime::Runtime::current()) {
        _keySource = &runtime->stage();
        _keySource->addEventListener(platform::runtime::KeyboardEvent::KEY_UP, this, &PanelManager::onKeyUp);
    }
    // Ascending order makes the stack: TOP is added last and lies above the others.
    for (int layer = BACKGROUND; layer <= TOP; ++layer) container.addChild(_listLayer[layer]);
}

platform::display::Sprite* PanelManager::layerSprite(int layer) const
{
    const auto it = _listLayer.find(layer);
    return it == _listLayer.end() ? nullptr : it->second.get();
}

}  // namespace core::panels::panelManager
