# The Debian package of the four programs, their data, desktop entries and icons: `cpack -G DEB` in a
# release build folder once the programs, their data and their icons are built (`./dev package`).

# The package holds the programs and their data only; installing must not first build every test and
# benchmark.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_PACKAGE_NAME mrv)
set(CPACK_PACKAGE_VENDOR "Morvelo III")
set(CPACK_PACKAGE_CONTACT "Morvelo III <morvelo@morvelo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "jogo de criação de criaturas, com editor de domínios, criador de add-ons e oficina de raças")
set(CPACK_PACKAGE_DESCRIPTION
    "Crie um morvelo e acompanhe sua vida num mundo com calendário próprio. Inclui o Editor de Domínios (mrvdom), o Criador de Arquivos em Lote (mrvbat) e a Oficina de Raças (mrvraca).")
set(CPACK_PACKAGE_HOMEPAGE_URL "http://${MRV_HOME_PAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the programs link come from dpkg-shlibdeps; what they load at run time it cannot see:
# Qt's platform plugins, its Portuguese texts, the sound font, and the GStreamer plugins that play the
# WAV and MP3 files.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, timgm6mb-soundfont, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
include(CPack)
