// The clip decoder as a module of its own: FFmpeg and the many libraries it
// brings are mapped only when a clip is about to play (see ClipModule.h).
#include "platform/Platform.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace vz {

class FfmpegDecoder final : public VideoDecoder {
public:
    std::optional<DecodedClip> Decode(const std::string& path, int first, int last) override;
};

std::optional<DecodedClip> FfmpegDecoder::Decode(const std::string& path, int first, int last) {
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) return std::nullopt;
    std::optional<DecodedClip> result;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SwsContext* scaler = nullptr;
    do {
        if (avformat_find_stream_info(format, nullptr) < 0) break;
        const AVCodec* decoder = nullptr;
        const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (stream < 0 || !decoder) break;
        codec = avcodec_alloc_context3(decoder);
        if (!codec || avcodec_parameters_to_context(codec, format->streams[stream]->codecpar) < 0) break;
        if (avcodec_open2(codec, decoder, nullptr) < 0) break;
        DecodedClip clip;
        AVRational rate = format->streams[stream]->avg_frame_rate;
        if (rate.num <= 0 || rate.den <= 0) rate = format->streams[stream]->r_frame_rate;
        if (rate.num > 0 && rate.den > 0) clip.FramesPerSecond = av_q2d(rate);
        if (clip.FramesPerSecond <= 0 || clip.FramesPerSecond > 120) clip.FramesPerSecond = 15;
        int index = 0;
        bool done = false;
        auto take = [&]() {
            while (!done && avcodec_receive_frame(codec, frame) == 0) {
                ++index;
                if (index >= first && (last <= 0 || index <= last)) {
                    QImage image(frame->width, frame->height, QImage::Format_RGB32);
                    // MJPEG decodes to the deprecated full-range formats: name the plain one and say full range.
                    AVPixelFormat format = AVPixelFormat(frame->format);
                    bool fullRange = frame->color_range == AVCOL_RANGE_JPEG;
                    if (format == AV_PIX_FMT_YUVJ420P) { format = AV_PIX_FMT_YUV420P; fullRange = true; }
                    if (format == AV_PIX_FMT_YUVJ422P) { format = AV_PIX_FMT_YUV422P; fullRange = true; }
                    if (format == AV_PIX_FMT_YUVJ444P) { format = AV_PIX_FMT_YUV444P; fullRange = true; }
                    scaler = sws_getCachedContext(scaler, frame->width, frame->height, format, frame->width,
                                                  frame->height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr,
                                                  nullptr);
                    if (!scaler) { done = true; break; }
                    const int* coefficients = sws_getCoefficients(SWS_CS_DEFAULT);
                    sws_setColorspaceDetails(scaler, coefficients, fullRange ? 1 : 0, coefficients, 1, 0, 1 << 16,
                                             1 << 16);
                    uint8_t* dst[4] = {image.bits(), nullptr, nullptr, nullptr};
                    int stride[4] = {int(image.bytesPerLine()), 0, 0, 0};
                    sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, dst, stride);
                    clip.Frames.push_back(image);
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
        if (!clip.Frames.empty()) result = std::move(clip);
    } while (false);
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    return result;
}

}  // namespace vz

// The module's one entry point; the caller owns the decoder.
extern "C" __attribute__((visibility("default"))) vz::VideoDecoder* VzCreateClipDecoder() {
    return new vz::FfmpegDecoder;
}
