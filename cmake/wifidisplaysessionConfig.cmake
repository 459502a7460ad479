# find_package(wifidisplaysession CONFIG): the imported targets wifidisplaysession::wifidisplaysession
# (the package library; its link interface brings the platform library, the headers and threads)
# and wifidisplaysession::hidlplatform.
include(CMakeFindDependencyMacro)
find_dependency(Threads)
include("${CMAKE_CURRENT_LIST_DIR}/wifidisplaysessionTargets.cmake")
