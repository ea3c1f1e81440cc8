// The complex kernel table as the tool's main sees it. Built from complex_*.cpp with MPC, or from
// complex_absent.cpp without it (no complex rows).
#ifndef VXKIT_TOOLS_ACCURACY_COMPLEX_TABLE_HPP
#define VXKIT_TOOLS_ACCURACY_COMPLEX_TABLE_HPP

#include <string>
#include <vector>

#include "measure.hpp"

namespace vxacc {

// Whether a complex kernel has this name; the --list lines; the table of the selected rows, which
// returns the number of rows that fail --check.
bool isComplexKernel(const std::string& name);
void listComplexRows(const std::vector<std::string>& names, const std::string& precision);
int runComplexRows(const Plan& plan, bool check, const std::vector<std::string>& names, const std::string& precision);

}  // namespace vxacc

#endif
