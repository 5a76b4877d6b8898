cmake_minimum_required(VERSION 3.25)
# Copies runtime/files into the working directory. Files the program or the
# site changes (settings, the chosen sensor folder) are copied only when
# missing, so a rebuild never resets them.
set(_keep settings.ini workdir_path.txt sdk/Settings/xv.ini)
file(GLOB_RECURSE _files RELATIVE ${SRC} ${SRC}/*)
foreach(_f ${_files})
  if(_f IN_LIST _keep AND EXISTS ${DST}/${_f})
    continue()
  endif()
  get_filename_component(_dir ${DST}/${_f} DIRECTORY)
  file(MAKE_DIRECTORY ${_dir})
  file(COPY_FILE ${SRC}/${_f} ${DST}/${_f} ONLY_IF_DIFFERENT)
endforeach()
