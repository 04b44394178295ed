#pragma once
// One data table: its rows in file order and the lookup by ID.
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Log.h"

namespace Mirvane {

template <class Record>
class DataTable {
public:
    std::vector<Record>& rows() { return rows_; }
    const std::vector<Record>& rows() const { return rows_; }

    // The first row whose ID equals id exactly; a miss logs a warning and answers null.
    const Record* Find(std::string_view id, std::string_view recordName) const {
        for (const Record& r : rows_)
            if (r.ID == id)
                return &r;
        sw::log::Warning("找不到ID为<color=red>" + std::string(id) + "</color>的" +
                         std::string(recordName) + "数据");
        return nullptr;
    }

private:
    std::vector<Record> rows_;
};

}  // namespace Mirvane
