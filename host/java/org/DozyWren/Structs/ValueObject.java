package org.DozyWren.Structs;

/** One dynamically typed value on its way to or from the game. A getter of another type gives 0, false or "". */
public class ValueObject {
    public static final int TYPE_INT = 1;
    public static final int TYPE_STRING = 2;
    public static final int TYPE_BOOL = 3;
    public static final int TYPE_FLOAT = 4;
    public static final int TYPE_DOUBLE = 5;

    private final int type;
    private final Object value;

    public ValueObject(int value) { this(TYPE_INT, value); }

    public ValueObject(String value) { this(TYPE_STRING, value); }

    public ValueObject(boolean value) { this(TYPE_BOOL, value); }

    public ValueObject(float value) { this(TYPE_FLOAT, value); }

    public ValueObject(double value) { this(TYPE_DOUBLE, value); }

    private ValueObject(int type, Object value)
    {
        this.type = type;
        this.value = value;
    }

    public int getTypeInt() { return type; }

    public int getValueInt() { return value instanceof Integer number ? number : 0; }

    public String getValueString() { return value instanceof String text ? text : ""; }

    public boolean getValueBool() { return value instanceof Boolean flag && flag; }

    public float getValueFloat() { return value instanceof Float number ? number : 0; }

    public double getValueDouble() { return value instanceof Double number ? number : 0; }

    @Override public String toString() { return String.valueOf(value); }
}
