# cmake -DCHECK=<CheckIncludeLayers.cmake> -DWORK=<scratch folder> -P IncludeLayersTest.cmake
# Runs the include-layer check on small trees: one that keeps the layers and one per kind of fault.

function(make_tree name)
    set(root ${WORK}/${name})
    file(REMOVE_RECURSE ${root})
    set(files ${ARGN})
    while(files)
        list(POP_FRONT files path text)
        file(WRITE ${root}/src/${path} "${text}\n")
    endwhile()
endfunction()

# expect(<tree> <0 for a pass, 1 for a fault> [text the report must hold])
function(expect name fails)
    execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK}/${name} -P ${CHECK}
                    RESULT_VARIABLE result ERROR_VARIABLE report)
    if(fails AND result EQUAL 0)
        message(SEND_ERROR "${name}: the check passed a tree with an upward include")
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
    main.cpp "#include \"app/Shell.h\""
    app/Shell.h "#include \"game/Board.h\""
    game/Board.h "#include \"core/Module.h\"\n#include \"platform/display/Sprite.h\"\n#include <vector>"
    core/Module.h "#include \"platform/base/Trace.h\"\n#include \"core/Other.h\""
    platform/display/Sprite.h "#include \"platform/events/Event.h\"\n#include \"platform/base/Point.h\""
    platform/events/Event.h "#include \"platform/base/Error.h\""
    platform/base/Trace.h "#include <string>")
make_tree(clean ${clean})
expect(clean 0)

make_tree(top_upward ${clean} core/Up.cpp "#include \"game/Board.h\"")
expect(top_upward 1 "src/core/Up.cpp: includes \"game/Board.h\"")

make_tree(platform_upward ${clean} platform/base/Point.h "#include \"platform/display/Sprite.h\"")
expect(platform_upward 1 "src/platform/base/Point.h: includes \"platform/display/Sprite.h\"")

make_tree(platform_reaches_core ${clean} platform/events/Bus.cpp "  #  include \"core/Module.h\"")
expect(platform_reaches_core 1 "src/platform/events/Bus.cpp")

make_tree(unplaced_folder ${clean} newthing/Thing.h "#include \"platform/base/Trace.h\"")
expect(unplaced_folder 1 "src/newthing is not placed")

make_tree(unplaced_platform_folder ${clean} platform/gizmo/Gizmo.h "")
expect(unplaced_platform_folder 1 "src/platform/gizmo is not placed")
