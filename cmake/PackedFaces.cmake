# The faces deflated as the Windows program carries them in its resources (it unpacks
# each as it registers it): as they are the four are 309 KB, so 176 KB. Makes a rule
# for each into DIR and names the files in OUT_VAR.
function(varnok_pack_faces dir out_var)
  set(packed_faces)
  foreach(face IN LISTS VARNOK_FACE_FILES)
    get_filename_component(id "${face}" NAME_WE)
    set(packed "${dir}/${id}.deflated")
    add_custom_command(OUTPUT "${packed}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${dir}"
      COMMAND "${VARNOK_PYTHON}" "${PROJECT_SOURCE_DIR}/tools/deflate_face.py" "${face}" "${packed}"
      DEPENDS "${face}" "${PROJECT_SOURCE_DIR}/tools/deflate_face.py"
      COMMENT "Deflating the face ${id}")
    list(APPEND packed_faces "${packed}")
  endforeach()
  set(${out_var} "${packed_faces}" PARENT_SCOPE)
endfunction()
