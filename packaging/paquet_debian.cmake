# The Debian package of QJK, built by CPack from the install rules: `cpack -G DEB` in the build
# folder writes qjk_<version>_<arch>.deb there. Library dependencies come from dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qjk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR QJK)
set(CPACK_PACKAGE_CONTACT "Développeurs de QJK <qjk@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "livre des recettes et des dépenses des praticiens médicaux libéraux")
# One line of the package description per line here (dpkg shows them as they stand).
set(CPACK_PACKAGE_DESCRIPTION "QJK tient le livre des recettes et des dépenses (le carnolet) des
praticiens médicaux libéraux, seuls ou en groupe, pour la déclaration 2035
des bénéfices non commerciaux : lignes du mois, totaux par colonne, parts
professionnelle et privée, TVA, partage entre associés, pointage avec les
relevés de banque.

Le paquet installe le programme qjk, son entrée de menu, son icône et le
type des fichiers .qjk, ainsi que qjk-cli, le même moteur sans fenêtre.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so invisible to dpkg-shlibdeps: the platform plugins that draw the windows.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The help pages open in the desktop's browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
