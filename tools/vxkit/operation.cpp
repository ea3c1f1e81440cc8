#include "operation.hpp"

namespace vxcli {

namespace {

// Built on first use, so registrars in other files may run in any order.
std::vector<Operation>& table() {
    static std::vector<Operation> rows;
    return rows;
}

}  // namespace

const std::vector<Operation>& operations() { return table(); }

Registrar::Registrar(std::initializer_list<Operation> rows) { table().insert(table().end(), rows); }

}  // namespace vxcli
