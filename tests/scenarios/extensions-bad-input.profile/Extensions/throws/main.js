// A script with a syntax error.
const = 3;
