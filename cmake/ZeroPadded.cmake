# stavemere_zero_padded(OUT NUMBER WIDTH): NUMBER (decimal or hexadecimal digits) with zeros in
# front, WIDTH digits long.
function(stavemere_zero_padded out number width)
  string(LENGTH "${number}" digits)
  math(EXPR missing "${width} - ${digits}")
  set(zeros "")
  if(missing GREATER 0)
    string(REPEAT "0" ${missing} zeros)
  endif()
  set(${out} "${zeros}${number}" PARENT_SCOPE)
endfunction()
