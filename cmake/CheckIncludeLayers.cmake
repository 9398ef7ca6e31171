# cmake -DROOT=<tree holding src/> -P CheckIncludeLayers.cmake
# Fails when a file of src/ includes a header of a folder above its own (cmake/Layers.cmake), or
# when a folder of src/ or src/platform is missing from that list.

include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

if(NOT ROOT)
    message(FATAL_ERROR "usage: cmake -DROOT=<tree holding src/> -P CheckIncludeLayers.cmake")
endif()

# Sets <out> to the layer position of a path "<top>/<sub>/...", platform folders ranked by
# TAVVIX_PLATFORM_LAYERS within platform; -1 when the folder is not placed.
function(layer_of path out_top out_sub)
    string(REPLACE "/" ";" parts "${path}")
    list(GET parts 0 top)
    list(FIND TAVVIX_LAYERS "${top}" top_rank)
    set(sub_rank 0)
    if(top STREQUAL "platform")
        list(LENGTH parts n)
        if(n GREATER 2)
            list(GET parts 1 sub)
            list(FIND TAVVIX_PLATFORM_LAYERS "${sub}" sub_rank)
        endif()
    endif()
    set(${out_top} ${top_rank} PARENT_SCOPE)
    set(${out_sub} ${sub_rank} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${ROOT}/src ${ROOT}/src/*.h ${ROOT}/src/*.hpp ${ROOT}/src/*.cpp)
set(faults "")
foreach(file IN LISTS files)
    if(NOT file MATCHES "/")
        continue()  # src/main.cpp: the program, above every layer
    endif()
    layer_of("${file}" own_top own_sub)
    if(own_top EQUAL -1 OR own_sub EQUAL -1)
        string(REGEX MATCH "^platform/[^/]+|^[^/]+" folder "${file}")
        list(APPEND faults "src/${file}: folder src/${folder} is not placed in cmake/Layers.cmake")
        continue()
    endif()
    file(STRINGS ${ROOT}/src/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
        layer_of("${header}" top sub)
        if(top EQUAL -1)
            continue()  # not a header of src/
        endif()
        if(top GREATER own_top OR (top EQUAL own_top AND sub GREATER own_sub))
            list(APPEND faults "src/${file}: includes \"${header}\" from a layer above its own")
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n" text)
    message(FATAL_ERROR "${text}\nThe layers are listed bottom first in cmake/Layers.cmake.")
endif()
