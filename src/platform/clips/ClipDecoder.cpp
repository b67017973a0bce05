#include "platform/ClipDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <vector>

#include <sys/resource.h>

namespace vz {

namespace {
// FFmpeg reads the clip from our buffer, never from a name of its own choosing.
struct MemoryInput {
    const QByteArray& bytes;
    std::int64_t pos = 0;

    static int Read(void* opaque, std::uint8_t* buffer, int size) {
        auto* in = static_cast<MemoryInput*>(opaque);
        const std::int64_t left = in->bytes.size() - in->pos;
        if (left <= 0) return AVERROR_EOF;
        const int n = int(std::min<std::int64_t>(size, left));
        std::memcpy(buffer, in->bytes.constData() + in->pos, std::size_t(n));
        in->pos += n;
        return n;
    }
    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
        auto* in = static_cast<MemoryInput*>(opaque);
        const std::int64_t size = in->bytes.size();
        whence &= ~AVSEEK_FORCE;
        if (whence == AVSEEK_SIZE) return size;
        const std::int64_t base =
            whence == SEEK_SET ? 0 : whence == SEEK_CUR ? in->pos : whence == SEEK_END ? size : -1;
        if (base < 0 || offset < -base || offset > size - base) return AVERROR(EINVAL);
        in->pos = base + offset;
        return in->pos;
    }
};
}  // namespace

bool LimitClipChild() {
    // Never above a limit already in force: raising a hard limit is not ours to do.
    auto limit = [](int resource, rlim_t soft, rlim_t hard) {
        rlimit value{};
        if (::getrlimit(resource, &value) != 0) return false;
        value.rlim_cur = std::min(soft, value.rlim_max);
        value.rlim_max = std::min(hard, value.rlim_max);
        return ::setrlimit(resource, &value) == 0;
    };
    // SIGXCPU at the soft limit, SIGKILL a second later.
    bool ok = limit(RLIMIT_CPU, kClipChildCpuSeconds, kClipChildCpuSeconds + 1);
    ok = limit(RLIMIT_CORE, 0, 0) && ok;  // a killed child leaves nothing in the player's folder
#if !defined(__SANITIZE_ADDRESS__)
    ok = limit(RLIMIT_DATA, kClipChildDataBytes, kClipChildDataBytes) && ok;
#endif
    return ok;
}

std::optional<DecodedClip> DecodeClip(const QByteArray& bytes, int first, int last) {
    // For the whole process: it decodes clips and nothing else.
    av_max_alloc(kMaxClipAllocationBytes);
    MemoryInput input{bytes};
    constexpr int kBufferSize = 1 << 15;
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
    AVIOContext* io = buffer ? avio_alloc_context(buffer, kBufferSize, 0, &input, &MemoryInput::Read, nullptr,
                                                  &MemoryInput::Seek)
                             : nullptr;
    if (!io) {
        av_free(buffer);
        return std::nullopt;
    }
    AVFormatContext* format = avformat_alloc_context();
    if (format) {
        format->pb = io;
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        // The clips are AVI: no probing that could hand the bytes to a playlist or script reader.
        // A clip has one short video stream: probing reads little of it, and
        // the OpenDML index of files beyond 1 GB is never followed.
        AVDictionary* options = nullptr;
        av_dict_set_int(&options, "probesize", 1 << 20, 0);
        av_dict_set_int(&options, "analyzeduration", 2 * AV_TIME_BASE, 0);
        av_dict_set_int(&options, "max_probe_packets", 64, 0);
        av_dict_set_int(&options, "fpsprobesize", 8, 0);
        av_dict_set_int(&options, "max_streams", 4, 0);
        av_dict_set_int(&options, "max_index_size", 1 << 18, 0);
        av_dict_set_int(&options, "use_odml", 0, 0);
        if (avformat_open_input(&format, nullptr, av_find_input_format("avi"), &options) < 0) format = nullptr;
        av_dict_free(&options);
    }
    std::optional<DecodedClip> result;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SwsContext* scaler = nullptr;
    do {
        if (!format || !packet || !frame) break;
        // Probing decodes a frame too: the same size limit holds there.
        std::vector<AVDictionary*> options(format->nb_streams, nullptr);
        for (AVDictionary*& o : options) {
            av_dict_set_int(&o, "max_pixels", kMaxClipFramePixels, 0);
            av_dict_set_int(&o, "threads", 1, 0);  // one frame in flight, not one per core
        }
        const int found = avformat_find_stream_info(format, options.empty() ? nullptr : options.data());
        for (AVDictionary*& o : options) av_dict_free(&o);
        if (found < 0) break;
        const AVCodec* decoder = nullptr;
        const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (stream < 0 || !decoder) break;
        codec = avcodec_alloc_context3(decoder);
        if (!codec || avcodec_parameters_to_context(codec, format->streams[stream]->codecpar) < 0) break;
        codec->max_pixels = kMaxClipFramePixels;  // a frame beyond it fails before its buffer is allocated
        codec->thread_count = 1;
        if (avcodec_open2(codec, decoder, nullptr) < 0) break;
        DecodedClip clip;
        AVRational rate = format->streams[stream]->avg_frame_rate;
        if (rate.num <= 0 || rate.den <= 0) rate = format->streams[stream]->r_frame_rate;
        if (rate.num > 0 && rate.den > 0) clip.FramesPerSecond = av_q2d(rate);
        if (clip.FramesPerSecond <= 0 || clip.FramesPerSecond > 120) clip.FramesPerSecond = 15;
        int index = 0;
        std::int64_t kept = 0;
        bool done = false, refused = false;
        auto take = [&]() {
            while (!done && avcodec_receive_frame(codec, frame) == 0) {
                ++index;
                if (index >= first && (last <= 0 || index <= last)) {
                    const std::int64_t pixels = std::int64_t(frame->width) * frame->height;
                    kept += pixels * 4;
                    if (frame->width <= 0 || frame->height <= 0 || pixels > kMaxClipFramePixels ||
                        kept > kMaxClipFramesBytes) {
                        refused = done = true;
                        break;
                    }
                    // swscale writes past the end of a row of an odd width (a 63 x 64 frame: one
                    // pixel past the picture): it scales into rows with room to spare and a spare
                    // row below, and the frame is cut out of them.
                    QImage image((frame->width + 63) / 64 * 64 + 64, frame->height + 1, QImage::Format_RGB32);
                    // MJPEG decodes to the deprecated full-range formats: name the plain one and say full range.
                    AVPixelFormat format = AVPixelFormat(frame->format);
                    bool fullRange = frame->color_range == AVCOL_RANGE_JPEG;
                    if (format == AV_PIX_FMT_YUVJ420P) { format = AV_PIX_FMT_YUV420P; fullRange = true; }
                    if (format == AV_PIX_FMT_YUVJ422P) { format = AV_PIX_FMT_YUV422P; fullRange = true; }
                    if (format == AV_PIX_FMT_YUVJ444P) { format = AV_PIX_FMT_YUV444P; fullRange = true; }
                    scaler = sws_getCachedContext(scaler, frame->width, frame->height, format, frame->width,
                                                  frame->height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr,
                                                  nullptr);
                    if (!scaler || image.isNull()) { refused = done = true; break; }
                    const int* coefficients = sws_getCoefficients(SWS_CS_DEFAULT);
                    sws_setColorspaceDetails(scaler, coefficients, fullRange ? 1 : 0, coefficients, 1, 0, 1 << 16,
                                             1 << 16);
                    uint8_t* dst[4] = {image.bits(), nullptr, nullptr, nullptr};
                    int stride[4] = {int(image.bytesPerLine()), 0, 0, 0};
                    sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, dst, stride);
                    clip.Frames.push_back(image.copy(0, 0, frame->width, frame->height));
                }
                if (last > 0 && index >= last) done = true;
                av_frame_unref(frame);
            }
        };
        while (!done && av_read_frame(format, packet) >= 0) {
            if (packet->stream_index == stream && avcodec_send_packet(codec, packet) == 0) take();
            av_packet_unref(packet);
        }
        if (!done) {
            avcodec_send_packet(codec, nullptr);  // drain
            take();
        }
        if (!refused && !clip.Frames.empty()) result = std::move(clip);
    } while (false);
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    av_freep(&io->buffer);
    avio_context_free(&io);
    return result;
}

}  // namespace vz
