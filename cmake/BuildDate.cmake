# libvxkit_build_date: "Mon d yyyy" (English month, day without padding), fixed when the build is
# configured. string(TIMESTAMP) honours SOURCE_DATE_EPOCH, so builds from the same epoch are identical.
string(TIMESTAMP _vx_month_num "%m" UTC)
string(TIMESTAMP _vx_day "%d" UTC)
string(TIMESTAMP _vx_year "%Y" UTC)
math(EXPR _vx_day "${_vx_day} + 0")
math(EXPR _vx_month_index "${_vx_month_num} - 1")
set(_vx_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET _vx_months ${_vx_month_index} _vx_month)
set(VXKIT_BUILD_DATE "${_vx_month} ${_vx_day} ${_vx_year}")
set(VXKIT_VERSION_STRING "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.${VXKIT_BUILD_NUMBER}")
