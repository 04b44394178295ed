/*
 * Climbs one parent per leading "../", giving null when it runs out of parents, and leaves the
 * remaining path to Transform::Find.
 */
#include "platform/ui/WidgetRef.h"

namespace sw {

Transform* ResolveWidgetPath(Transform& from, std::string_view path) {
    Transform* t = &from;
    while (path.starts_with("../")) {
        t = t->parent();
        if (!t)
            return nullptr;
        path.remove_prefix(3);
    }
    if (path == "..")
        return t->parent();
    if (path.empty() || path == ".")
        return t;
    return t->Find(path);
}

}  // namespace sw
