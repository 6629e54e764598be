# `make package`: a Debian package of the editor and ldf. Debian's triggers of shared-mime-info,
# desktop-file-utils and the icon cache pick up the files above on installation.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qx7-profile-creator)
set(CPACK_PACKAGE_VENDOR "Orvia")
set(CPACK_PACKAGE_CONTACT "Orvia QX7 Profile Creator developers <qx7-profile-creator@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), qt6-qpa-plugins")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
