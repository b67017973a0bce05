#!/usr/bin/env bash
# Makes every sound of Virtual Zibble into resources/media/ (or the folder given):
# spoken words with espeak-ng in a small, high alien voice, effects synthesised
# with sox. All are mono 16-bit 22050 Hz, trimmed, faded and normalised.
set -euo pipefail

OUT=${1:-$(cd "$(dirname "$0")/.." && pwd)/resources/media}
mkdir -p "$OUT"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
FMT=(-r 22050 -c 1 -b 16 -e signed-integer)
# Same noise and dither every run, so regenerating changes nothing.
export SOX_OPTS="-R"

# Shared polish: drop silent ends, normalise just under full scale, fade the
# edges so nothing clicks.
finish() { # IN NAME [sox effects...]
    local in=$1 name=$2
    shift 2
    sox "$in" "${FMT[@]}" "$T/fin.wav" gain -6 "$@" \
        silence 1 0.005 0.3% reverse silence 1 0.005 0.3% reverse
    sox "$T/fin.wav" "${FMT[@]}" "$OUT/$name" norm -1 fade t 0.004 -0 0.025
}

# The pet's voice: espeak-ng raised in pitch, with a light chorus shimmer.
say() { # NAME TEXT [espeak pitch] [espeak speed] [extra sox effects...]
    local name=$1 text=$2 pitch=${3:-70} speed=${4:-165}
    shift 4 2>/dev/null || shift $#
    espeak-ng -v en-us+f4 -p "$pitch" -s "$speed" -w "$T/say.wav" "$text"
    finish "$T/say.wav" "$name" pitch 420 chorus 0.7 0.9 40 0.3 0.25 2 -t "$@"
}

# One synthesised piece into $T/NAME.wav.
syn() { # NAME sox-synth-and-effects...
    local name=$1
    shift
    sox -n "${FMT[@]}" "$T/$name.wav" "$@"
}
gap() { syn "$1" trim 0 "$2"; }
cat_to() { # NAME PIECES...
    local name=$1
    shift
    local files=()
    for p in "$@"; do files+=("$T/$p.wav"); done
    sox "${files[@]}" "$T/$name.wav"
}
mix_to() { # NAME PIECES...
    local name=$1
    shift
    local files=()
    for p in "$@"; do files+=("$T/$p.wav"); done
    sox -m "${files[@]}" "$T/$name.wav"
}

# --- spoken ---
say one.wav "one" 70 150
say two.wav "two" 70 150
say three.wav "three" 70 150
say four.wav "four" 70 150
say five.wav "five" 70 150
say hello.wav "hello!" 75 160
say hello2.wav "hi there!" 80 170
say hello3.wav "hey, hello!" 70 170
say groovy.wav "groovy!" 60 140
say cool.wav "cool!" 55 140
say yippee.wav "yippee!" 90 170
say no.wav "no!" 50 150
say ouch.wav "ouch!" 85 170
say wrong.wav "wrong!" 40 140
say hmm.wav "[[h'@m:]]" 50 120
say laugh.wav "hee hee hee hee!" 95 220
say mumble.wav "blibba zorp mibbly" 65 230
say mumble2.wav "wobba nib zoodle" 75 240
say sneeze.wav "ah, ah, ahchoo!" 80 180

# Ta-daa: the voice over a bright major chord.
espeak-ng -v en-us+f4 -p 80 -s 150 -w "$T/tada_v.wav" "ta daa!"
sox "$T/tada_v.wav" "${FMT[@]}" "$T/tada_voice.wav" gain -6 pitch 420 pad 0.05 vol 0.8
syn ta synth 0.12 sawtooth C5 sawtooth E5 sawtooth G5 remix - vol 0.5 lowpass 2500 fade 0 0.12 0.03 vol 0.25
gap g1 0.04
syn daa synth 0.6 sawtooth C5 sawtooth E5 sawtooth G5 sawtooth C6 remix - vol 0.5 lowpass 2500 tremolo 6 20 fade 0 0.6 0.35 vol 0.25
cat_to tada_c ta g1 daa
mix_to tada tada_voice tada_c
finish "$T/tada.wav" tada.wav

# Yawns: a long falling "aah" (must stay under 1.5 s: the game waits for it).
espeak-ng -v en-us+f4 -p 60 -s 90 -w "$T/yawn_v.wav" "haaaaaww"
finish "$T/yawn_v.wav" yawn.wav pitch 300 bend 0.25,-500,0.6 trim 0 1.25
espeak-ng -v en-us+f4 -p 70 -s 120 -w "$T/syawn_v.wav" "hawww"
finish "$T/syawn_v.wav" sYawn.wav pitch 380 bend 0.1,-400,0.4 trim 0 0.9

# --- effects ---
syn a1 synth 0.16 sine 988 sine 1976 remix - fade 0.005 0.16 0.05
syn a2 synth 0.35 sine 740 sine 1480 remix - fade 0.005 0.35 0.25
cat_to alert a1 a2
finish "$T/alert.wav" Alert.wav

syn b1 synth 0.09 pluck C5
syn b2 synth 0.09 pluck E5
syn b3 synth 0.09 pluck G5
syn b4 synth 0.35 pluck C6
cat_to bonus b1 b2 b3 b4
finish "$T/bonus.wav" bonus.wav

syn burp synth 0.5 square 100-70 remix - tremolo 30 85 vol 0.5 lowpass 500 fade q 0.03 0.5 0.15
finish "$T/burp.wav" burp.wav

syn click synth 0.018 square 2200 vol 0.5 highpass 800 fade 0 0.018 0.012
finish "$T/click.wav" click.wav

syn cl1 synth 0.22 sine 150-45 fade 0 0.22 0.18
syn cl2 synth 0.07 brownnoise vol 0.5 lowpass 900 fade 0 0.07 0.05 vol 0.7
mix_to clunk cl1 cl2
finish "$T/clunk.wav" clunk.wav

syn c1 synth 0.16 pinknoise vol 0.5 bandpass 800 500 fade q 0.01 0.16 0.1
syn c1v synth 0.16 sawtooth 170 vol 0.5 lowpass 900 fade q 0.01 0.16 0.1 vol 0.5
mix_to cA c1 c1v
gap cg 0.07
syn c2 synth 0.2 pinknoise vol 0.5 bandpass 700 450 fade q 0.01 0.2 0.14
syn c2v synth 0.2 sawtooth 150 vol 0.5 lowpass 900 fade q 0.01 0.2 0.14 vol 0.5
mix_to cB c2 c2v
cat_to cough cA cg cB
finish "$T/cough.wav" cough.wav

syn e1 synth 0.08 whitenoise vol 0.5 bandpass 2600 1600 fade 0.003 0.08 0.05
syn e2 synth 0.09 whitenoise vol 0.5 bandpass 2000 1400 fade 0.003 0.09 0.06
gap eg 0.07
cat_to eat e1 eg e2 eg e1
finish "$T/eat.wav" eat.wav

syn h1 synth 0.09 sine 380-950 fade 0.005 0.09 0.04
syn h2 synth 0.04 whitenoise vol 0.5 highpass 2000 fade 0 0.04 0.03 vol 0.3
mix_to hiccup h1 h2
finish "$T/hiccup.wav" hiccup.wav

syn hi1 synth 0.05 whitenoise vol 0.5 highpass 1500 fade 0 0.05 0.04
syn hi2 synth 0.18 pluck 700
mix_to hit hi1 hi2
finish "$T/hit.wav" hit.wav

pieces=()
for d in 0.14 0.12 0.10 0.08 0.06 0.05 0.04; do
    syn "hb$d" synth 0.04 sine 1300 fade 0.002 0.04 0.01
    gap "hg$d" "$d"
    pieces+=("hb$d" "hg$d")
done
cat_to homing "${pieces[@]}"
finish "$T/homing.wav" homing.wav

syn m1 synth 0.07 sine C6 fade 0.005 0.07 0.03
syn m2 synth 0.07 sine E6 fade 0.005 0.07 0.03
syn m3 synth 0.07 sine G6 fade 0.005 0.07 0.03
syn m4 synth 0.07 sine C7 fade 0.005 0.07 0.03
syn m5 synth 0.25 sine E7 fade 0.005 0.25 0.2
cat_to magic m1 m2 m3 m4 m5
finish "$T/magic.wav" Magic.wav echo 0.8 0.7 70 0.35 pad 0 0.3

syn miss synth 0.4 square 320-90 remix - vol 0.5 lowpass 1400 fade 0.01 0.4 0.2 vol 0.6
finish "$T/miss.wav" miss.wav

syn ms1 synth 0.9 brownnoise vol 0.5 highpass 150 fade q 0.15 0.9 0.4
syn ms2 synth 0.9 sine 180-900 fade q 0.15 0.9 0.4 vol 0.35
mix_to missile ms1 ms2
finish "$T/missile.wav" missile.wav

syn p1 synth 0.12 sine 380-90 fade 0.003 0.12 0.06
syn p2 synth 0.3 square 85 remix - tremolo 24 70 vol 0.5 lowpass 700 fade q 0.02 0.3 0.12 vol 0.6
cat_to poo p1 p2
finish "$T/poo.wav" poo.wav

syn s1 synth 0.55 pinknoise vol 0.5 bandpass 1400 700 tremolo 18 70 fade q 0.05 0.55 0.15
syn s2 synth 0.55 sine 350-1100 fade q 0.05 0.55 0.15 vol 0.25
mix_to slurp s1 s2
finish "$T/slurp.wav" slurp.wav

syn snore synth 1.3 brownnoise vol 0.5 lowpass 380 tremolo 32 80 fade q 0.5 1.3 0.5
finish "$T/snore.wav" snore.wav

syn w1 synth 0.06 whitenoise vol 0.5 bandpass 1300 900 fade 0 0.06 0.05
syn w2 synth 0.16 sine 190-55 fade 0 0.16 0.12
mix_to whack w1 w2
finish "$T/whack.wav" whack.wav

syn whoosh synth 0.55 pinknoise vol 0.5 bandpass 900 700 fade q 0.25 0.55 0.3
finish "$T/whoosh.wav" whoosh.wav

echo "sounds: wrote $(ls "$OUT"/*.wav | wc -l) files to $OUT"
