# awk -v root=<tree> -f fresh_starts.awk <file>...
#
# Fails, naming each line, where a static that a run can change is declared with no StartState to put it back: a
# `static` or `thread_local` that is not const, whether a field, a function's or a file's, and every variable at
# namespace scope. A StartState in the same file, or in the header or source of the same name, that names the variable
# registers it. What is meant to outlive every run says so in a comment right above it, "Outlives every run:" and the
# reason. The build runs it over src/ before it compiles a layer; tests/programs/fresh_starts runs it over small trees
# made to break it. It reads the sources as clang-format lays them out: what stands at the first column is at
# namespace scope.

function trim(text) {
    sub(/^[ \t]+/, "", text)
    sub(/[ \t]+$/, "", text)
    return text
}

function count(text, pattern) {
    return gsub(pattern, "", text)
}

# Removes each innermost group of the brackets that `pattern` matches, until none is left.
function flatten(text, pattern) {
    while (gsub(pattern, "", text) > 0) {
    }
    return text
}

# Takes the names that a declaration of a variable brings in, space-separated, or "" for anything else. `code` is
# the line with its comment and literals taken out, and `indent` tells whether it stands at namespace scope.
function declared(code, indent,    storage, word, first, declarators, n, i, piece, names) {
    storage = indent == 0
    while (match(code, /^(static|inline|thread_local|constinit|extern|mutable)[ \t]+/)) {
        word = trim(substr(code, 1, RLENGTH))
        if (word == "extern") return ""
        if (word != "inline" && word != "mutable") storage = 1
        code = substr(code, RLENGTH + 1)
    }
    if (!storage || code ~ /^(const|constexpr)([^A-Za-z0-9_]|$)/) return ""
    if (code !~ /^[A-Za-z_]/ || code ~ /^(return|using|namespace|class|struct|union|enum|typedef|template|friend|public|private|protected|case|default|goto|delete|throw|co_return|co_yield|operator|else|do|if|for|while|switch|try|catch|explicit|virtual|typename|requires|concept|static_assert)([^A-Za-z0-9_]|$)/)
        return ""
    if (code ~ /(^|[^A-Za-z0-9_])operator([^A-Za-z0-9_]|$)/) return ""
    code = flatten(code, "<[^<>]*>")
    # A function, or what does not end on this line, declares no variable that this can tell.
    if (!match(code, /[(={;[]/) || substr(code, RSTART, 1) == "(") return ""
    code = flatten(code, "\\{[^{}]*\\}")
    code = flatten(code, "\\([^()]*\\)")
    code = flatten(code, "\\[[^][]*\\]")
    sub(/[;{(].*$/, "", code)
    n = split(code, declarators, ",")
    names = ""
    for (i = 1; i <= n; ++i) {
        piece = declarators[i]
        sub(/=.*$/, "", piece)
        piece = trim(piece)
        if (i == 1 && piece !~ /[A-Za-z0-9_>*&][ \t*&]+[A-Za-z_][A-Za-z0-9_]*$/) return ""
        if (!match(piece, /[A-Za-z_][A-Za-z0-9_]*$/)) continue
        if (substr(piece, 1, RSTART - 1) ~ /::[ \t]*$/) return ""
        names = names " " substr(piece, RSTART, RLENGTH)
    }
    return names
}

function register(text, pair,    word) {
    while (match(text, /[A-Za-z_][A-Za-z0-9_]*/)) {
        word = substr(text, RSTART, RLENGTH)
        registered[pair SUBSEP word] = 1
        text = substr(text, RSTART + RLENGTH)
    }
}

FNR == 1 {
    pair = FILENAME
    sub(/\.(h|cpp)$/, "", pair)
    shown = FILENAME
    if (root != "" && index(shown, root "/") == 1) shown = substr(shown, length(root) + 2)
    marked = 0
    opened = 0
    inRaw = 0
    waiting = ""
}

{
    line = $0
    if (inRaw) {
        if (index(line, ")" raw "\"") == 0) next
        line = substr(line, index(line, ")" raw "\"") + length(raw) + 2)
        inRaw = 0
    }
    if (line ~ /^[ \t]*\/\//) {
        if (line ~ /Outlives every run:/) marked = 1
        next
    }
    if (line ~ /Outlives every run:/) marked = 1
    code = line
    # A raw literal that runs on past this line, such as a shader's source.
    if (match(code, /R"[A-Za-z_]*\(/)) {
        delimiter = substr(code, RSTART + 2, RLENGTH - 3)
        if (index(substr(code, RSTART), ")" delimiter "\"") == 0) {
            raw = delimiter
            inRaw = 1
            code = substr(code, 1, RSTART - 1)
        }
    }
    gsub(/\\./, "", code)
    gsub(/"[^"]*"/, "\"\"", code)
    gsub(/'[^']*'/, "' '", code)
    sub(/\/\/.*$/, "", code)

    if (opened > 0 || match(code, /StartState[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*[({]/)) {
        text = opened > 0 ? code : substr(code, RSTART)
        register(text, pair)
        opened += count(text, "[({]") - count(text, "[)}]")
        if (opened < 0) opened = 0
    }

    indent = match(code, /^[ \t]+/) ? RLENGTH : 0
    code = trim(code)
    if (waiting != "") {
        code = waiting " " code
        indent = waitingIndent
        waiting = ""
    } else if (code ~ /^[A-Za-z_][^(={;[]*$/ && code !~ /:$/ &&
               (indent == 0 || code ~ /^(static|thread_local|constinit)[ \t]/)) {
        # clang-format breaks a long declaration before its name or its value.
        waiting = code
        waitingIndent = indent
        next
    }

    names = declared(code, indent)
    if (names != "" && !marked) {
        n = split(trim(names), list, " ")
        for (i = 1; i <= n; ++i) {
            found[++declarations] = pair SUBSEP list[i]
            where[declarations] = shown ":" FNR ": " list[i]
        }
    }
    if (code != "") marked = 0
}

END {
    faults = 0
    for (i = 1; i <= declarations; ++i) {
        if (found[i] in registered) continue
        if (faults++ == 0) {
            print "Statics with no fresh start: register each with a StartState beside it, or say right above it" > "/dev/stderr"
            print "why it outlives every run (\"Outlives every run: ...\"):" > "/dev/stderr"
        }
        print "  " where[i] > "/dev/stderr"
    }
    exit faults > 0
}
