#pragma once

#include <string>
#include <vector>

namespace nd {

class Node;

/// The nodes that are loaded and unloaded together.
class Scene {
public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Node& AddRoot(std::string name);
    /// Moves a node here, as a root.
    void Adopt(Node& node);

    [[nodiscard]] const std::string& Name() const { return m_name; }
    [[nodiscard]] const std::vector<Node*>& Roots() const { return m_roots; }
    /// Higher for a scene that was loaded later.
    [[nodiscard]] long LoadOrder() const { return m_loadOrder; }

private:
    friend class Node;

    std::string m_name;
    std::vector<Node*> m_roots;
    long m_loadOrder;
};

} // namespace nd
