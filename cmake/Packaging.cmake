# `make package`: a Debian package of the editor and ldf, built by the Makefile from a Release
# tree. Debian's triggers of shared-mime-info, desktop-file-utils, the icon cache and AppStream
# pick up the files of packaging/ on installation.

# The documents every Debian package carries: the licence (machine-readable) and the changelog,
# compressed as policy asks.
set(QX7_PACKAGE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/qx7-profile-creator)
set(QX7_CHANGELOG_GZ ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${QX7_CHANGELOG_GZ}
    COMMAND gzip -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog > ${QX7_CHANGELOG_GZ}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog
    VERBATIM)
add_custom_target(changelog ALL DEPENDS ${QX7_CHANGELOG_GZ})
install(FILES packaging/copyright ${QX7_CHANGELOG_GZ} DESTINATION ${QX7_PACKAGE_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qx7-profile-creator)
set(CPACK_PACKAGE_VENDOR "Orvia")
set(CPACK_PACKAGE_CONTACT
    "Orvia QX7 Profile Creator team <qx7-profile-creator@orvia-lighting.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# CPack indents the lines and puts the summary above them.
set(CPACK_PACKAGE_DESCRIPTION "Describes one lighting fixture for the Orvia QX7 DMX lighting controller:
its name, up to 36 DMX channels with their attributes, labels and default
levels, and the colour-mix, colour-wheel, gobo and show tables derived from
them; saves the plain-text .LDF profile that the controller loads. Fixtures
can be started from QLC+ fixture definitions.

The command-line tool ldf checks, shows, re-saves and imports profiles in
bulk with the same rules as the editor.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries come from dpkg-shlibdeps; Qt's platform plugins are loaded at run time, so no
# linked library names them. A font with the captions' full-width colons and Chinese text (which
# a fresh system lacks) keeps every caption from showing boxes.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The translations are built into the programs; Chinese needs a font with its characters, and
# Qt's own dialogs speak the user's language with Qt's catalogue. Live output talks to the OLA
# daemon, which sets up the DMX interfaces; libola itself comes through the shared-library
# dependencies.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-wqy-microhei | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, ola")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
