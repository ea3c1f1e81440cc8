// Without MPC the tool has no complex rows.
#include "complex_table.hpp"

namespace vxacc {

bool isComplexKernel(const std::string&) { return false; }
void listComplexRows(const std::vector<std::string>&, const std::string&) {}
int runComplexRows(const Plan&, bool, const std::vector<std::string>&, const std::string&) { return 0; }

}  // namespace vxacc
