# What `cmake --install` lays out: the programs in bin, the start-up library,
# fonts, keyboard layouts and examples in share/tarvo (the launcher looks for
# them at ../share/tarvo from its own folder), the documentation and the man
# pages.
include(GNUInstallDirs)
foreach(program tarvo tarvo-session glyphset xkeyb tarvo-fontview)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

set(tarvo_share_dir ${CMAKE_INSTALL_DATADIR}/tarvo)
install(FILES ${PROJECT_SOURCE_DIR}/workdir/tarvo.lib DESTINATION ${tarvo_share_dir})
if(TARGET fonts)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/fonts/ DESTINATION ${tarvo_share_dir}/fonts
          FILES_MATCHING PATTERN "*.fnt" PATTERN "*.key")
endif()
if(EXISTS ${PROJECT_SOURCE_DIR}/examples)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${tarvo_share_dir}/examples)
endif()

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}
        FILES_MATCHING PATTERN "*.md" PATTERN "*.png")
file(GLOB tarvo_man_pages ${PROJECT_SOURCE_DIR}/docs/man/*.1)
list(REMOVE_ITEM tarvo_man_pages ${PROJECT_SOURCE_DIR}/docs/man/tarvo.1)
install(FILES ${tarvo_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# tarvo.1 names the documentation folder, which follows the prefix given to
# cmake --install.
configure_file(${PROJECT_SOURCE_DIR}/cmake/man_page.cmake.in ${CMAKE_BINARY_DIR}/man_page.cmake @ONLY)
install(SCRIPT ${CMAKE_BINARY_DIR}/man_page.cmake)
