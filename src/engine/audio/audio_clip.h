#pragma once

#include <memory>
#include <string>

namespace nd {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A packaged sound. Its samples are read only when a device first plays it.
class AudioClip {
public:
    /// Null when the package has no such file.
    static AudioClipPtr Load(std::string path);

    AudioClip(std::string path, double seconds) : m_path(std::move(path)), m_seconds(seconds) {}

    const std::string& Path() const { return m_path; }
    double Seconds() const { return m_seconds; }

private:
    std::string m_path;
    double m_seconds;
};

} // namespace nd
