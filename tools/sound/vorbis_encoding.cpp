/*
 * Turns a clip of interleaved 16-bit samples into a complete Ogg Vorbis file held in memory.
 * EncodeVorbis drives one Encoder in a fixed order: headers, the samples in slices, an empty slice
 * for the end, then Finish. libvorbis cuts the samples into blocks and makes packets of them, and
 * libogg gathers the packets into pages, whose bytes pile up in one string.
 */
#include "vorbis_encoding.h"

#include <vorbis/vorbisenc.h>

#include <stdexcept>

namespace nd::sound {
namespace {

/// On the encoder's scale from -0.1 to 1: about 110 kbit/s for stereo, where the music still sounds as rendered.
constexpr float Quality = 0.3f;
/// Any fixed number: a random one would change the file with every build.
constexpr int StreamSerial = 1;
constexpr int FramesAtOnce = 4096;

/// The state of one encoding, released however it ends.
class Encoder {
public:
    Encoder() {
        vorbis_info_init(&m_info);
        if (vorbis_encode_init_vbr(&m_info, Wave::Channels, Wave::SampleRate, Quality) != 0) {
            // The destructor does not run when a constructor throws, so the info is cleared by
            // hand here.
            vorbis_info_clear(&m_info);
            throw std::runtime_error("The Vorbis encoder takes no such layout");
        }
        vorbis_comment_init(&m_comment);
        vorbis_analysis_init(&m_state, &m_info);
        vorbis_block_init(&m_state, &m_block);
        ogg_stream_init(&m_stream, StreamSerial);
    }

    Encoder(const Encoder&) = delete;

    // Takes apart in reverse order of setup, because the block refers to the state and the state
    // to the info.
    ~Encoder() {
        ogg_stream_clear(&m_stream);
        vorbis_block_clear(&m_block);
        vorbis_dsp_clear(&m_state);
        vorbis_comment_clear(&m_comment);
        vorbis_info_clear(&m_info);
    }

    void WriteHeaders() {
        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&m_state, &m_comment, &identification, &comments, &codebooks);
        ogg_stream_packetin(&m_stream, &identification);
        ogg_stream_packetin(&m_stream, &comments);
        ogg_stream_packetin(&m_stream, &codebooks);
        // The sound starts on a page of its own, as readers expect.
        for (ogg_page page; ogg_stream_flush(&m_stream, &page) != 0;) Append(page);
    }

    /// No frames mark the end of the clip.
    void WriteFrames(const std::int16_t* samples, int frames) {
        if (frames > 0) {
            float** buffer = vorbis_analysis_buffer(&m_state, frames);
            // libvorbis wants one float array per channel, so the interleaved samples are spread
            // out and scaled: 16384 becomes 0.5 and -32768 becomes -1.
            for (int frame = 0; frame < frames; ++frame) {
                for (int channel = 0; channel < Wave::Channels; ++channel)
                    buffer[channel][frame] = samples[frame * Wave::Channels + channel] / 32768.0f;
            }
        }
        vorbis_analysis_wrote(&m_state, frames);
        // One call may yield no block or several: libvorbis holds samples back until it has enough
        // for the next one.
        while (vorbis_analysis_blockout(&m_state, &m_block) == 1) {
            vorbis_analysis(&m_block, nullptr);
            vorbis_bitrate_addblock(&m_block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&m_state, &packet) != 0;) {
                ogg_stream_packetin(&m_stream, &packet);
                // Gives a page once enough has gathered; packets short of that stay in the stream
                // for a later call.
                for (ogg_page page; ogg_stream_pageout(&m_stream, &page) != 0;) Append(page);
            }
        }
    }

    std::string Finish() {
        for (ogg_page page; ogg_stream_flush(&m_stream, &page) != 0;) Append(page);
        return std::move(m_bytes);
    }

private:
    // Copies at once, since the page only points into the stream's memory, which later libogg
    // calls reuse.
    void Append(const ogg_page& page) {
        m_bytes.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
        m_bytes.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    }

    vorbis_info m_info;
    vorbis_comment m_comment;
    vorbis_dsp_state m_state;
    vorbis_block m_block;
    ogg_stream_state m_stream;
    std::string m_bytes;
};

} // namespace

std::string EncodeVorbis(const Wave& wave) {
    Encoder encoder;
    encoder.WriteHeaders();
    const int frames = static_cast<int>(wave.samples.size() / Wave::Channels);
    // A clip of 10000 frames goes in as 4096, 4096 and 1808; an empty one skips the loop and still
    // gets headers and an end.
    for (int written = 0; written < frames; written += FramesAtOnce) {
        encoder.WriteFrames(wave.samples.data() + std::size_t(written) * Wave::Channels,
                            std::min(FramesAtOnce, frames - written));
    }
    encoder.WriteFrames(nullptr, 0);
    return encoder.Finish();
}

} // namespace nd::sound
