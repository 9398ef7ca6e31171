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

# The folders of src/platform, bottom first, under the same include rule (platform is one library).
set(TAVVIX_PLATFORM_LAYERS
    base          # callback fence, trace, type and qualified names, errors, paths, geometry
    events        # events and dispatchers
    crypto
    eventbus
    textures
    render        # render support and targets
    animation     # juggler, tweens, delayed calls
    net
    runtime       # clock, timers, stage, the frame pump
    storage
    audio
    display       # the display list, touches, the GPU layer and stage renderer
    skeletal      # the skeletal-animation runtime
    ads
    webanalytics)
