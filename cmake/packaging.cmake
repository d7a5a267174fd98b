# A Debian package of what `cmake --install` installs: `cpack -G DEB` in the
# build folder writes otcalc_VERSION_ARCH.deb there.

set(CPACK_PACKAGE_NAME otcalc)
set(CPACK_PACKAGE_VENDOR "The otcalc developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "design calculator for a push-pull valve output stage and its transformer")
set(CPACK_PACKAGE_HOMEPAGE_URL ${OTCALC_HOMEPAGE})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_CONTACT "The otcalc developers <otcalc@users.noreply.github.com>")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "otcalc designs the output stage of a push-pull class-B audio amplifier on
beam tetrodes or pentodes and the output transformer that couples it to its
loads: from values read off the valve's anode characteristics it computes the
stage, checks the anode dissipation, and designs the transformer (efficiency,
induction, ratios, winding resistances, primary inductance, core, turns and
wire diameters). The design is saved as a text report.")
# The libraries come from dpkg-shlibdeps (Qt's X11 and offscreen platforms
# come with libqt6gui6); the pictures and windows need some font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")

set(CPACK_GENERATOR DEB)
include(CPack)
