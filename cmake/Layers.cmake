# The layers of src/, bottom first: the one place that says which folder may use which.
#
# A folder may include headers only from itself and from folders listed before it; the CTest test
# "IncludeLayers" fails on any #include that points up the list. Each top folder is one static
# library that links the folders named in TAVVIX_USES_<folder>, all of them listed before it.
# A new folder goes just above the highest folder it uses; a new use of a lower top folder is
# added to the user's TAVVIX_USES_ line.

set(TAVVIX_LAYERS
    platform   # our stand-in for the runtime and its libraries
    utils      # small containers and helpers with no game knowledge
    setting    # constant tables, settings and asset names
    gpuPlugin  # texture extensions over the platform textures
    core       # application framework, assets, sounds, UI toolkit
    trellan    # analytics client
    game       # the rules engine and its board views
    ui         # screens, screen flow, ad requester
    app)       # shell and configurators: the top

set(TAVVIX_USES_platform "")
set(TAVVIX_USES_utils "")
set(TAVVIX_USES_setting platform)
set(TAVVIX_USES_gpuPlugin platform)
set(TAVVIX_USES_core platform utils setting gpuPlugin)
set(TAVVIX_USES_trellan platform core)
set(TAVVIX_USES_game platform utils setting core)
set(TAVVIX_USES_ui platform utils setting core trellan game)
set(TAVVIX_USES_app platform utils setting gpuPlugin core trellan game ui)

# The sub-folders of the top folders, bottom first, under the same include rule: a file may include
# headers of its own entry and of the entries listed before it. An entry is a path below the top
# folder; "." stands for the files directly in the top folder. A file belongs to the longest entry
# that holds it: "gameplay/board" holds board/ and its cell/, "gameplay" the files directly in
# game/gameplay and any sub-folder of it not listed. A folder that no entry holds fails the check.
set(TAVVIX_SUBLAYERS_platform
    base          # callback fence, trace, type and qualified names, errors, paths, geometry
    events        # events and dispatchers
    crypto
    eventbus
    textures
    render        # render support and targets
    animation     # juggler, tweens, delayed calls
    net
    runtime       # clock, timers, stage, the frame pump, desktop queries
    storage
    audio
    display       # the display list, touches, the GPU layer and stage renderer
    skeletal      # the skeletal-animation runtime
    ads
    webanalytics)

set(TAVVIX_SUBLAYERS_core
    common        # logger, errors, display-object contracts, versions
    duskel        # portal contracts
    modules       # module base, registrator, module events
    .             # the application context
    poolmanager
    eventbus
    fsm
    crypto
    assets        # file, resource and texture managers
    analytic
    game          # game-object contracts and the base game
    storage
    localization
    sounds
    animation     # skeletal animations over the assets
    panels        # panel manager, panel base, transitions
    ui            # layout builder, buttons, bitmap-font text fields
    app)          # application, its view, the preloader

set(TAVVIX_SUBLAYERS_game
    gameplay/event       # engine events and their records
    gameplay/intellect   # dictionaries, move check, word search
    gameplay/bag         # tile fund, rack and its letter tiles
    gameplay/board       # board grid, board model and view
    gameplay             # the players and their turn results
    gameplay/controller  # the turn flow
    .)                   # the game object

set(TAVVIX_SUBLAYERS_ui
    adrequester
    guimanager/event     # gui events and the records the screens are opened with
    panel                # the screens
    guimanager)          # the screen flow and its states

# Includes that point up between packages that use each other both ways, as "from -> header": the
# header may be included from the file or folder on the left. Every other upward include fails,
# and so does an entry that no include uses any more.
set(TAVVIX_UPWARD_INCLUDES
    # A module is initialised with the context; the context registers the modules.
    "core/modules -> core/IApplicationContext.h"
    # The move check and the word search read the board grid and its cell positions.
    "game/gameplay/intellect -> game/gameplay/board/BoardData.h"
    "game/gameplay/intellect -> game/gameplay/board/CellPosition.h")
