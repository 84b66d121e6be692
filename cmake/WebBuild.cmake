# The browser build (emcmake): the same game library and SDL front end, linked into a page. No tests,
# benchmarks, cpp-httplib or OpenSSL here: the browser fetches over https itself and has no threads.
# RW_WEB_PREFIX holds SDL2, SDL2_ttf, FreeType and the header-only libraries built by scripts/web.sh.
set(RW_WEB_PREFIX "" CACHE PATH "Where scripts/web.sh installed the WebAssembly libraries")
if(NOT RW_WEB_PREFIX)
  message(FATAL_ERROR "Set RW_WEB_PREFIX (scripts/web.sh does)")
endif()

# The browser cannot recover from a thrown exception without the standard library's support for it.
add_compile_options(-fexceptions)
# The compiler reaches the coroutine types through the std names of compat/coroutine; it still says where
# they came from on every coroutine.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

file(GLOB_RECURSE RW_CORE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
list(FILTER RW_CORE_SOURCES EXCLUDE REGEX "/src/(platform/sdl|platform/web|app)/")
# Replaced by their browser forms under src/platform/web/.
list(FILTER RW_CORE_SOURCES EXCLUDE REGEX "/src/services/HttpConfigTransport.cpp$")
list(FILTER RW_CORE_SOURCES EXCLUDE REGEX "/src/services/HttpAnalytics.cpp$")
list(FILTER RW_CORE_SOURCES EXCLUDE REGEX "/src/platform/ProcessRunner.cpp$")
list(FILTER RW_CORE_SOURCES EXCLUDE REGEX "/src/platform/DesktopApp.cpp$")
file(GLOB RW_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp)
add_library(ringward_core STATIC ${RW_CORE_SOURCES} ${RW_WEB_SOURCES})
target_include_directories(ringward_core PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_include_directories(ringward_core SYSTEM PUBLIC ${CMAKE_SOURCE_DIR}/src/platform/web/compat
                                                       ${RW_WEB_PREFIX}/include)
target_compile_definitions(ringward_core PUBLIC RW_VERSION="${PROJECT_VERSION}" RW_SOURCE_DIR="/nonexistent")

file(GLOB RW_SDL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/sdl/*.cpp)
# Screenshots come from the browser; the page has no PNG library.
list(FILTER RW_SDL_SOURCES EXCLUDE REGEX "/PngWriter.cpp$")
add_library(ringward_sdl STATIC ${RW_SDL_SOURCES})
target_include_directories(ringward_sdl SYSTEM PUBLIC ${RW_WEB_PREFIX}/include/SDL2)
target_link_libraries(ringward_sdl PUBLIC ringward_core ${RW_WEB_PREFIX}/lib/libSDL2_ttf.a
                      ${RW_WEB_PREFIX}/lib/libfreetype.a ${RW_WEB_PREFIX}/lib/libSDL2.a)

set(RW_FONT_DIR /usr/share/fonts/truetype/dejavu)
# The remote configuration document of the page, fixed when it is built (never taken from the page's
# address, which anyone can link to); empty: the bundled one.
set(RW_WEB_CONFIG_URL "" CACHE STRING "The browser build's remote configuration address (https://)")
set(RW_WEB_PAGE ${CMAKE_SOURCE_DIR}/src/platform/web/page)
add_executable(ringward src/app/WebMain.cpp)
set_target_properties(ringward PROPERTIES SUFFIX ".js")
target_link_libraries(ringward PRIVATE ringward_sdl)
target_compile_definitions(ringward PRIVATE RW_WEB_CONFIG_URL="${RW_WEB_CONFIG_URL}")
target_link_options(ringward PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFETCH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sMAX_WEBGL_VERSION=2
  "-sEXPORTED_FUNCTIONS=_main,_rw_web_back,_rw_web_focus,_rw_web_resize,_rw_web_control"
  "-sEXPORTED_RUNTIME_METHODS=FS,IDBFS,ccall,UTF8ToString"
  "SHELL:--pre-js ${RW_WEB_PAGE}/pre.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  # The fonts where the front end's settings look for them, so that the page needs no settings file.
  "SHELL:--preload-file ${RW_FONT_DIR}/DejaVuSans.ttf@${RW_FONT_DIR}/DejaVuSans.ttf"
  "SHELL:--preload-file ${RW_FONT_DIR}/DejaVuSans-Bold.ttf@${RW_FONT_DIR}/DejaVuSans-Bold.ttf")
# The CJK face cut to the characters of the game's texts (scripts/web.sh), under the name the front end
# opens it by.
set(RW_WEB_CJK_FONT "" CACHE FILEPATH "The CJK face cut to the game's texts")
set(RW_WEB_CJK_PATH "" CACHE STRING "Where the front end looks for the CJK face")
if(RW_WEB_CJK_FONT AND RW_WEB_CJK_PATH)
  target_link_options(ringward PRIVATE "SHELL:--preload-file ${RW_WEB_CJK_FONT}@${RW_WEB_CJK_PATH}")
  set_property(TARGET ringward APPEND PROPERTY LINK_DEPENDS ${RW_WEB_CJK_FONT})
endif()
# SDL's audio calls these page functions; the first one resumes the sound on the player's first tap.
# Written only when it changes, so that configuring again does not relink the page.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/library_funcs.json CONTENT "[\"$autoResumeAudioContext\", \"$dynCall\"]")
target_link_options(ringward PRIVATE "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library_funcs.json")
set_property(TARGET ringward APPEND PROPERTY LINK_DEPENDS ${RW_WEB_PAGE}/pre.js)
