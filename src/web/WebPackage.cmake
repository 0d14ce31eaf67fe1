# The page folder (build/web/page): the game (reelhouse.js + .wasm), its two asset packages, the page
# and its service worker. Serve the folder as it is from any static host.
set(REELHOUSE_WEB_PAGE_DIR "${CMAKE_BINARY_DIR}/page" CACHE INTERNAL "The web page folder")

set(web_fonts /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
add_custom_target(reelhouse_web_assets
  COMMAND "${Python3_EXECUTABLE}" "${CMAKE_CURRENT_SOURCE_DIR}/pack.py" --assets "${REELHOUSE_ASSET_DIR}"
    --font ${web_fonts} --out "${REELHOUSE_WEB_PAGE_DIR}"
  COMMENT "Packing the web assets"
  VERBATIM)
add_dependencies(reelhouse_web_assets reelhouse_assets)

# SDL's audio and timers call these library helpers from its inline JavaScript (a file: the names
# start with "$", which no shell or build tool should see).
set(REELHOUSE_WEB_JS_HELPERS "${CMAKE_BINARY_DIR}/web-js-helpers.json" CACHE INTERNAL "")
file(WRITE "${REELHOUSE_WEB_JS_HELPERS}" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")

# Links `target` as the page's game and finishes the page folder after it.
function(reelhouse_web_page target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${REELHOUSE_WEB_PAGE_DIR}")
  target_link_libraries(${target} PRIVATE reelhouse_web)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sMAXIMUM_MEMORY=1GB -sFORCE_FILESYSTEM=1
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    "-sEXPORTED_RUNTIME_METHODS=['FS','ENV','ccall','addRunDependency','removeRunDependency']"
    "-sEXPORTED_FUNCTIONS=['_main','_reelhouse_assets_arrived']"
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${REELHOUSE_WEB_JS_HELPERS}")
  add_dependencies(${target} reelhouse_web_assets)
  add_custom_target(reelhouse_web_page ALL
    COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/src/web/page.py" --page-src "${PROJECT_SOURCE_DIR}/src/web/page"
      --icons "${REELHOUSE_ICON_DIR}" --out "${REELHOUSE_WEB_PAGE_DIR}"
    COMMENT "Assembling the web page"
    VERBATIM)
  add_dependencies(reelhouse_web_page ${target} reelhouse_web_assets)
endfunction()
