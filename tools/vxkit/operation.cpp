#include "operation.hpp"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

namespace vxcli {

namespace {

// Built on first use, so registrars in other files may run in any order.
std::vector<Operation>& table() {
    static std::vector<Operation> rows;
    return rows;
}

// The texts of table rows; a deque keeps each string where it is as it grows.
const char* kept(std::string s) {
    static std::deque<std::string> texts;
    return texts.emplace_back(std::move(s)).c_str();
}

}  // namespace

const char* commandName(const char* operation) {
    std::string s(operation);
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return kept(s);
}

const char* tableSummary(const char* what, const char* domain) {
    return domain == nullptr ? what : kept(std::string(what) + "; " + domain + " continues in complex");
}

const std::vector<Operation>& operations() { return table(); }

Outcome Operation::evaluateGroup(const Value* operands, std::vector<Value>& results, bool complexRequest) const {
    if (!throughArray()) {
        evaluate.group(operands, results);
        return {};
    }
    Call call;
    call.complexRequest = complexRequest;
    for (unsigned j = 0; j < arity; ++j) {
        call.operands.push_back({operands[j]});
        call.strides.push_back(1);
    }
    return evaluate.array(call, results);
}

// Two rows for one name and type would make the choice depend on registration order: refuse to start.
Registrar::Registrar(std::initializer_list<Operation> rows) {
    for (const Operation& row : rows) {
        for (const Operation& existing : table()) {
            if (std::strcmp(existing.name, row.name) == 0 && existing.type == row.type) {
                std::fprintf(stderr, "vxkit: operation '%s' registered twice for one type\n", row.name);
                std::abort();
            }
        }
        table().push_back(row);
    }
}

}  // namespace vxcli
