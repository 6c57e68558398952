// Where the time goes: the reader, EVAL dispatch, variable lookup and binding,
// arithmetic; and that long lists cost time in proportion to their length.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "eval/eval.h"
#include "eval/variables.h"
#include "platform/console.h"
#include "reader/reader.h"
#include "values/interp.h"

namespace tarvo {
namespace {

// An interpreter whose keyboard holds the given text, repeated.
struct bench_session {
    explicit bench_session(const std::string& text, int copies = 1) : screen(repeat(text, copies)), I(screen) {
        GETCHAR(I);
    }
    // An n of zero or less gives an empty string.
    static std::string repeat(const std::string& s, int n) {
        std::string r;
        for (int i = 0; i < n; ++i) r += s;
        return r;
    }
    // Each call scans the next form from what is left of the keyboard text.
    node_ref read() { return node_ref(SCAN(I)); }
    scripted_console screen;
    interp I;
};

// The line is 40 bytes with its newline, so each iteration reads 1000 forms from 40000 bytes.
void reader_forms(benchmark::State& state) {
    const std::string line = "(SETQ X '(1 2 A B (C D) \"str\" 3/4 1.5))\n";
    for (auto _ : state) {
        // The 40000-byte session is built outside the timed region, so only the reads count.
        state.PauseTiming();
        bench_session s(line, 1000);
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(s.read().get());
    }
    // Each iteration is credited 1000 × 40 = 40000 bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1000 * static_cast<int64_t>(line.size()));
}
BENCHMARK(reader_forms);

// Evaluates the one form of text over and over.
void eval_form(benchmark::State& state, const char* text) {
    // The form is read once. Only EVAL is inside the loop, and EXIT_CODE is checked once the loop
    // ends.
    bench_session s(text);
    node_ref form = s.read();
    CELL result;
    for (auto _ : state) {
        EVAL(s.I, form.get(), result);
        benchmark::DoNotOptimize(result.bits);
    }
    // A zero EXIT_CODE is taken as failure.
    if (!s.I.EXIT_CODE) state.SkipWithError("the form failed");
}

void eval_quote(benchmark::State& state) { eval_form(state, "(QUOTE A)\n"); }
BENCHMARK(eval_quote);

void eval_arithmetic(benchmark::State& state) { eval_form(state, "(+ (- 7 2) (* 3 4))\n"); }
BENCHMARK(eval_arithmetic);

void eval_comparison(benchmark::State& state) { eval_form(state, "(< 1 2)\n"); }
BENCHMARK(eval_comparison);

void eval_type_of(benchmark::State& state) { eval_form(state, "(TYPE-OF 1)\n"); }
BENCHMARK(eval_type_of);

void variable_lookup(benchmark::State& state) {
    bench_session s("X\n");
    node_ref form = s.read();
    VARTABLE* rec;
    // X gets 7. The names Y0 to Y99 are then pushed after it, each bound to 1; rec is overwritten
    // each time.
    PUSHVAR(s.I, s.I.symbols.intern("X"), CELL::fixnum(7), rec);
    for (int i = 0; i < 100; ++i)  // other bindings above it cost nothing
        PUSHVAR(s.I, s.I.symbols.intern("Y" + std::to_string(i)), CELL::fixnum(1), rec);
    CELL result;
    for (auto _ : state) {
        EVAL(s.I, form.get(), result);
        benchmark::DoNotOptimize(result.bits);
    }
}
BENCHMARK(variable_lookup);

void bind_and_unbind(benchmark::State& state) {
    bench_session s("");
    symbol* x = s.I.symbols.intern("X");
    CELL one = CELL::fixnum(1);
    for (auto _ : state) {
        // Each pass starts with an empty queue and a null locals list, and runs the whole cycle
        // once: queue, value, local list, global, dispose.
        binding_queue queue;
        LOCALVAR* locals = nullptr;
        VARTABLE* rec = PUTVARQUEUE(s.I, queue, x);
        rec->value = one;
        ADDTOLOCAL(s.I, locals, rec);
        ADDTOGLOBAL(s.I, queue);
        DISPOSEALL(s.I, locals);
    }
}
BENCHMARK(bind_and_unbind);

void function_call(benchmark::State& state) {
    // ADD1 is defined once before timing, so only the call (ADD1 5) is measured.
    bench_session s("(DEFUN ADD1 (N) (+ N 1))\n(ADD1 5)\n");
    node_ref def = s.read();
    CELL result;
    EVAL(s.I, def.get(), result);
    node_ref call = s.read();
    for (auto _ : state) {
        EVAL(s.I, call.get(), result);
        benchmark::DoNotOptimize(result.bits);
    }
    // A right run leaves the fixnum 6, that is 5 + 1.
    if (!s.I.EXIT_CODE || result.TAG != SYMTYPE::FIXNUM || result.INTVAL != 6) state.SkipWithError("wrong result");
}
BENCHMARK(function_call);

// n numbers in parentheses, at most 40 on a line: keyboard lines are cut at 254 characters.
std::string long_list(const char* head, int64_t n) {
    // The list holds i % 1000 for i from 0 to n-1.
    std::string text = "(";
    text += head;
    for (int64_t i = 0; i < n; ++i) {
        // A newline comes before items 39, 79, 119 and so on. Each line then holds 40 numbers of
        // at most 3 digits, about 160 characters, under the 254 cut.
        text += (i % 40 == 39) ? "\n" : " ";
        text += std::to_string(i % 1000);
    }
    return text + ")\n";
}

// Reading a list costs time linear in its length.
void read_long_list(benchmark::State& state) {
    // With an empty head the text starts "( 0 1 2"; it is built once for all iterations.
    const std::string text = long_list("", state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        bench_session s(text);
        state.ResumeTiming();
        benchmark::DoNotOptimize(s.read().get());
    }
    // Gives the library n so it can fit the oN curve across the three sizes.
    state.SetComplexityN(state.range(0));
}
// Runs n = 1000, 10000 and 100000.
BENCHMARK(read_long_list)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

// So does LIST with that many arguments.
void list_of_arguments(benchmark::State& state) {
    // The form is (LIST 0 1 2 ... n-1), spread over lines as long_list does.
    bench_session s(long_list("LIST", state.range(0)));
    node_ref form = s.read();
    CELL result;
    for (auto _ : state) {
        EVAL(s.I, form.get(), result);
        benchmark::DoNotOptimize(result.bits);
    }
    // The result list must have exactly n elements, e.g. 100 for the first size.
    if (!s.I.EXIT_CODE || chain_length(result.FIRST) != static_cast<size_t>(state.range(0)))
        state.SkipWithError("wrong result");
    state.SetComplexityN(state.range(0));
}
// Runs n = 100, 1000 and 10000.
BENCHMARK(list_of_arguments)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);

}  // namespace
}  // namespace tarvo
