# Options that need a package from the system. Left at its default, such an option turns itself
# off (in the cache too) with one configure message when the package is missing; set explicitly
# (-D...=ON, on the first configure or later), it requires the package and configure fails
# without it.

# option(), remembering whether the value is still the default the project chose.
macro(ordenacaointerna_optional var doc default)
  if(DEFINED CACHE{${var}} AND NOT DEFINED CACHE{${var}_PADRAO})
    # Set by the user before the project first saw it: explicit.
  elseif(NOT DEFINED CACHE{${var}})
    set(${var}_PADRAO "${default}" CACHE INTERNAL "the default ${var} was given")
  elseif(NOT "${${var}}" STREQUAL "${${var}_PADRAO}")
    # Changed by the user since: explicit from now on.
    unset(${var}_PADRAO CACHE)
  endif()
  option(${var} "${doc}" ${default})
endmacro()

# Looks up `package` when the option `var` is on; `name` and `what` make the message.
function(ordenacaointerna_find var package name what)
  if(NOT ${var})
    return()
  elseif(DEFINED CACHE{${var}_PADRAO})
    find_package(${package} QUIET)
    if(NOT ${package}_FOUND)
      message(STATUS "${name} not found: ${what} are off (-D${var}=ON requires them)")
      # Off in the cache too, so that a later -D${var}=ON is a change, hence explicit.
      get_property(ajuda CACHE ${var} PROPERTY HELPSTRING)
      set(${var} OFF CACHE BOOL "${ajuda}" FORCE)
      set(${var}_PADRAO OFF CACHE INTERNAL "the default ${var} was given")
      set(${var} OFF PARENT_SCOPE)
    endif()
  else()
    find_package(${package} REQUIRED)
  endif()
endfunction()
