# cmake -DCHECK=<CheckIncludeLayers.cmake> -DWORK=<scratch folder> -P IncludeLayersTest.cmake
# Runs the include-layer check on small trees under the real ranking of cmake/Layers.cmake: one
# tree that keeps the layers and one per kind of fault.

get_filename_component(real_layers ${CHECK} DIRECTORY)
set(real_layers ${real_layers}/Layers.cmake)

# The trees' own exception list: the real ranking, one accepted upward include.
set(accepted "game/gameplay/intellect -> game/gameplay/board/BoardData.h")

function(make_tree name)
    set(root ${WORK}/${name})
    file(REMOVE_RECURSE ${root})
    file(WRITE ${root}/Layers.cmake "include(${real_layers})\nset(TAVVIX_UPWARD_INCLUDES \"${accepted}\")\n")
    set(files ${ARGN})
    while(files)
        list(POP_FRONT files path text)
        file(WRITE ${root}/src/${path} "${text}\n")
    endwhile()
endfunction()

# expect(<tree> <0 for a pass, 1 for a fault> [text the report must hold])
function(expect name fails)
    execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK}/${name} -DLAYERS=${WORK}/${name}/Layers.cmake -P ${CHECK}
                    RESULT_VARIABLE result ERROR_VARIABLE report)
    string(REGEX REPLACE "[ \t\r\n]+" " " report "${report}")  # CMake wraps long lines
    if(fails AND result EQUAL 0)
        message(SEND_ERROR "${name}: the check passed a tree with a fault")
    elseif(NOT fails AND NOT result EQUAL 0)
        message(SEND_ERROR "${name}: the check failed a tree that keeps the layers:\n${report}")
    elseif(ARGV2)
        string(FIND "${report}" "${ARGV2}" at)
        if(at EQUAL -1)
            message(SEND_ERROR "${name}: the report does not name \"${ARGV2}\":\n${report}")
        endif()
    endif()
endfunction()

set(clean
    main.cpp "#include \"app/Shell.h\"\n#include <SDL.h>"
    app/Shell.h "#include \"game/Game.h\""
    game/Game.h "#include \"game/gameplay/controller/Controller.h\"\n#include \"platform/display/Sprite.h\"\n#include <vector>"
    game/gameplay/controller/Controller.h "#include \"game/gameplay/Player.h\"\n#include \"game/gameplay/board/Board.h\""
    game/gameplay/Player.h "#include \"game/gameplay/board/Board.h\""
    game/gameplay/board/Board.h "#include \"game/gameplay/bag/Tile.h\"\n#include \"game/gameplay/intellect/Word.h\""
    game/gameplay/board/BoardData.h "#include \"core/app/App.h\""
    game/gameplay/board/cell/Cell.h "#include \"game/gameplay/board/BoardData.h\""
    game/gameplay/bag/Tile.h "#include \"game/gameplay/intellect/Word.h\""
    game/gameplay/intellect/Word.h "#include \"game/gameplay/board/BoardData.h\""
    ui/guimanager/Flow.cpp "#include \"ui/panel/Screen.h\""
    ui/panel/Screen.h "#include \"ui/guimanager/event/GuiEvent.h\""
    ui/guimanager/event/GuiEvent.h "#include \"game/Game.h\""
    core/app/App.h "#include \"core/Context.h\""
    core/Context.h "#include \"core/modules/Module.h\""
    core/modules/Module.h "#include \"platform/base/Trace.h\""
    platform/display/Sprite.h "#include \"platform/events/Event.h\"\n#include \"platform/base/Point.h\""
    platform/events/Event.h "#include \"platform/base/Error.h\""
    platform/render/Target.h "#include <SDL.h>"
    platform/base/Trace.h "#include <string>")
make_tree(clean ${clean})
expect(clean 0)

# Upward includes, each in a tree of its own: <tree> <file> <include line>.
set(upward
    top_upward core/Up.cpp "#include \"game/Game.h\""
    platform_upward platform/base/Point.h "#include \"platform/display/Sprite.h\""
    platform_reaches_core platform/events/Bus.cpp "  #  include \"core/modules/Module.h\""
    core_sub_upward core/modules/Registry.h "#include \"core/Context.h\""
    board_reaches_controller game/gameplay/board/Board.cpp "#include \"game/gameplay/controller/Controller.h\""
    bag_reaches_board game/gameplay/bag/TileView.cpp "#include \"game/gameplay/board/Board.h\""
    intellect_reaches_player game/gameplay/intellect/Opponent.h "#include \"game/gameplay/Player.h\""
    intellect_reaches_more_of_board game/gameplay/intellect/Search.h "#include \"game/gameplay/board/cell/Cell.h\""
    gameplay_reaches_game game/gameplay/Player.cpp "#include \"game/Game.h\""
    event_reaches_screen ui/guimanager/event/Record.h "#include \"ui/panel/Screen.h\""
    screen_reaches_flow ui/panel/Other.cpp "#include \"ui/guimanager/Flow.h\"")
while(upward)
    list(POP_FRONT upward name path line)
    make_tree(${name} ${clean} ${path} "${line}")
    string(REGEX REPLACE ".*\"([^\"]+)\"" "\\1" header "${line}")
    expect(${name} 1 "src/${path}: includes \"${header}\" from a layer above its own")
endwhile()

make_tree(unplaced_folder ${clean} newthing/Thing.h "#include \"platform/base/Trace.h\"")
expect(unplaced_folder 1 "src/newthing is not placed")

make_tree(unplaced_platform_folder ${clean} platform/gizmo/Gizmo.h "")
expect(unplaced_platform_folder 1 "src/platform/gizmo is not placed")

make_tree(unplaced_core_folder ${clean} core/gizmo/Gizmo.h "")
expect(unplaced_core_folder 1 "src/core/gizmo is not placed")

make_tree(sdl_in_core ${clean} core/ui/Field.h "#include <SDL.h>")
expect(sdl_in_core 1 "src/core/ui/Field.h: includes an SDL header outside src/platform")

make_tree(sdl_extension_in_game ${clean} game/gameplay/board/Font.cpp "  #  include <SDL_ttf.h>")
expect(sdl_extension_in_game 1 "src/game/gameplay/board/Font.cpp: includes an SDL header")

# The accepted include gone, its entry stays: the list must shrink with the code.
make_tree(unused_exception ${clean} game/gameplay/intellect/Word.h "")
expect(unused_exception 1 "no include uses the exception \"${accepted}\"")
