# Each layer of src/ is a library that sees only its own headers and those of
# the layers it links. A layer's include root holds one entry, a link named
# after the layer's folder, so "model/Job.h" resolves for the targets that
# link zelvane_model and for no other: an include against the layers fails to
# build instead of waiting for a reviewer.
#
#   zelvane_expose_headers(TARGET FOLDER)   FOLDER relative to src/
function(zelvane_expose_headers target folder)
  set(root "${PROJECT_BINARY_DIR}/layers/${folder}")
  get_filename_component(name "${folder}" NAME)
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${folder}" "${root}/${name}" SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()
